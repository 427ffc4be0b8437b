// The one place through which the game asks the platform for anything. On the test platform it answers by itself.
#pragma once

#include "framework/core/SingletonMono.h"
#include "platform/SDKBase.h"

namespace market {

enum class PlatType { Test, DY, Vivo, Meta233, WX, KS, IOS };

class SDKManager : public SingletonMono<SDKManager> {
 public:
  PlatType GetPlatType() const { return _platType; }
  // Nothing on the test platform.
  SDKBase* CurSdk() const { return _curSdk; }

  void Login(Answer success);
  std::string GetVersion() const;

  // Succeeds at once, on every platform.
  void ShowRewardVideoAd(const Answer& action) { Invoke(action, true); }
  void ShowInterstitialAd() { Pass(&SDKBase::ShowInterstitialAd); }
  void ShowSplashAd() { Pass(&SDKBase::ShowSplashAd); }
  void ShowBannerAd() { Pass(&SDKBase::ShowBannerAd); }
  void HideBannerAd() { Pass(&SDKBase::HideBannerAd); }

  void AddDesk() { Pass(&SDKBase::AddDesk); }
  void FollowAccount() { Pass(&SDKBase::FollowAccount); }
  void RecordStart() { Pass(&SDKBase::RecordStart); }
  void RecordStop() { Pass(&SDKBase::RecordStop); }
  void SetRankData(int value) { Pass(&SDKBase::SetRankData, value); }
  void GetRankList();

  void Vibrate();
  // Answers at every change on the test platform, and elsewhere when editing ends. It lasts as long as the field.
  void SetKeyboard(TextField& field, TextAnswer callback);
  void SetClipboardData(const std::string& value, TextAnswer callback);
  void ShowToast(const std::string& message);

  void ShowPrivacy() { Pass(&SDKBase::ShowPrivacy); }
  void ShowAgeHint() { Pass(&SDKBase::ShowAgeHint); }
  void QuitGame() { Pass(&SDKBase::QuitGame); }

 private:
  void Init() override;

  template <class... Args>
  void Pass(void (SDKBase::*request)(Args...), Args... args) {
    if (_curSdk) (_curSdk->*request)(args...);
  }

  PlatType _platType = PlatType::Test;
  SDKBase* _curSdk = nullptr;
};

}  // namespace market
