// The base of the platform adapters, and what a platform does that has nothing of its own to add.
#pragma once

#include "engine/scene/Node.h"

namespace market {

class TextField;

using Answer = std::function<void(bool success)>;
// The text is what was typed, or the error.
using TextAnswer = std::function<void(bool success, const std::string& text)>;

class SDKBase : public Component {
 public:
  std::string Channel, GameId;

  virtual void Init();
  virtual std::string GetVersion() const;
  // Takes the device's identifier as the player's.
  virtual void Login(Answer callback);

  virtual void ShowSplashAd() {}
  virtual void ShowRewardVideoAd(Answer callback) { _rewardAdCallback = std::move(callback); }
  // "1" and "true" mean that the video was watched. The game is saved either way.
  virtual void RewardAdResult(const std::string& message);
  virtual void ShowInterstitialAd() {}
  virtual void ShowBannerAd() {}
  virtual void HideBannerAd() {}

  virtual void AddDesk() {}
  virtual void FollowAccount() {}
  virtual void RecordStart() {}
  virtual void RecordStop() {}
  virtual void CreatOrder(const std::string& /*price*/, const std::string& /*itemId*/) {}
  virtual void CheckOrder() {}
  virtual void SetRankData(int /*value*/) {}
  virtual void GetRankList() {}

  virtual void SetVibrate();
  // Answers whenever editing ends.
  virtual void SetKeyboard(TextField& field, TextAnswer callback);
  virtual void SetClipboardData(const std::string& value, TextAnswer callback);
  virtual void ShowToast(const std::string& /*content*/) {}

  virtual void ShowPrivacy() {}
  virtual void ShowAgeHint() {}
  virtual void QuitGame() {}
  virtual void QuitGameCallback();

 private:
  Answer _rewardAdCallback;
};

class ByteSDK : public SDKBase {};
class VivoSDK : public SDKBase {};
class WXSDK : public SDKBase {};
class KSSDK : public SDKBase {};
class IOSSDK : public SDKBase {};

}  // namespace market
