/*
 * Directs the adapter's calls at an advertisement class, and feeds its "RewardVerify" message to
 * RewardAdResult(), which answers the callback stored by ShowRewardVideoAd().
 */
#include "platform/Meta233SDK.h"

#include "engine/device/Device.h"

namespace market {

void Meta233SDK::Init() {
  AndroidAdapter::Init();
  Channel = "dy_rpk";
  OnMessage("RewardVerify", Guard(&Meta233SDK::RewardAdResult));
}

void Meta233SDK::ShowRewardVideoAd(Answer callback) {
  SDKBase::ShowRewardVideoAd(std::move(callback));
  Call("ShowRewardAD", {0});
}

void Meta233SDK::ApplyStoragePermission() {
  const std::vector<std::string> storage{"android.permission.READ_EXTERNAL_STORAGE",
                                         "android.permission.WRITE_EXTERNAL_STORAGE"};
  // One missing permission is enough to ask, and the request then names both.
  if (!std::ranges::all_of(storage, Device::HasPermission)) Device::RequestPermissions(storage);
}

std::shared_ptr<AndroidObject> Meta233SDK::FindTarget() {
  return AndroidBridge::FindClass("com.morvex.gamesdk.ADManager");
}

}  // namespace market
