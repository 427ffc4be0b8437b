/*
 * Passes video requests to SDKManager, with the reward moved into the callback so that it outlives
 * the caller.
 */
#include "platform/RewardVideo.h"

#include "framework/events/EventManager.h"
#include "platform/SDKManager.h"

namespace market {

void WatchVideo(Owner& owner, Action reward) {
  SDKManager::Instance().ShowRewardVideoAd(owner.Guard([reward = std::move(reward)](bool watched) {
    if (watched) reward();
  }));
}

void WatchVideo(Owner& owner, const std::string& placement, Action reward) {
  WatchVideo(owner, std::move(reward));
  // Raised whatever becomes of the video.
  Raise(Events::ad_scene_click, placement);
}

}  // namespace market
