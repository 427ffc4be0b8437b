// The adapter of the Meta233 platform, which calls static methods of the Android side's advertisement manager.
#pragma once

#include "platform/AndroidAdapter.h"

namespace market {

class Meta233SDK : public AndroidAdapter {
 public:
  void Init() override;
  void ShowRewardVideoAd(Answer callback) override;
  void ShowInterstitialAd() override { Call("ShowFullVideo"); }
  void ShowPrivacy() override { Call("ShowYinSi"); }
  void ShowAgeHint() override { Call("ShowSLTS"); }

  static void ApplyStoragePermission();

 private:
  std::shared_ptr<AndroidObject> FindTarget() override;
};

}  // namespace market
