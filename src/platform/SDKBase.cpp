/*
 * Supplies the platform defaults, mostly through Device, and settles rewarded videos by answering
 * the callback that ShowRewardVideoAd() stored.
 */
#include "platform/SDKBase.h"

#include "engine/device/Device.h"
#include "engine/text/TextField.h"
#include "framework/save/GameSaveManager.h"
#include "framework/util/Config.h"
#include "framework/util/Global.h"

namespace market {

void SDKBase::Init() { GameId = Config::GameId(); }

std::string SDKBase::GetVersion() const { return Device::Version(); }

void SDKBase::Login(Answer callback) {
  Global::Instance().m_UserID = Device::UniqueId();
  Invoke(callback, true);
}

void SDKBase::RewardAdResult(const std::string& message) {
  // The member is emptied before the callback runs, so a repeated message can't grant the reward
  // twice, and the callback may itself ask for another video. Saving comes afterwards, so that the
  // save can include the reward.
  Contained([&] { Invoke(std::exchange(_rewardAdCallback, {}), message == "1" || message == "true"); });
  GameSaveManager::Instance().SaveGames();
}

void SDKBase::SetVibrate() { Device::Vibrate(); }

void SDKBase::SetKeyboard(TextField& field, TextAnswer callback) {
  field.EditEnded.Connect(field, [callback](const std::string& text) { Invoke(callback, true, text); });
}

void SDKBase::SetClipboardData(const std::string& value, TextAnswer callback) {
  Device::SetClipboard(value);
  Invoke(callback, true, "");
}

void SDKBase::QuitGameCallback() { ManagerRoot::Current().ExitApp(); }

}  // namespace market
