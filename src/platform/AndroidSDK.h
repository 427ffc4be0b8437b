// An adapter that calls the Android side's main activity. No platform type selects it.
#pragma once

#include "platform/AndroidAdapter.h"

namespace market {

class AndroidSDK : public AndroidAdapter {
 public:
  void Init() override;
  // Never answers.
  void Login(Answer) override { Call("InitSdk"); }
  void ShowSplashAd() override { Call("ShowSplashAd"); }
  void ShowInterstitialAd() override { Call("ShowInterstitial"); }
  void ShowRewardVideoAd(Answer callback) override;
  void RequestPermission(Action callback);

 private:
  std::shared_ptr<AndroidObject> FindTarget() override;
  void Trace(const std::string& method, const std::vector<AndroidArgument>& arguments) const override;

  Action _permissionCallback;
};

}  // namespace market
