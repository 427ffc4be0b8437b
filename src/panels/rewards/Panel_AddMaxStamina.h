// The stamina offer: one video for a spell of infinite stamina and, while raises are left, a higher maximum.
#pragma once

#include "panels/rewards/RewardDialog.h"

namespace market {

class Panel_AddMaxStamina : public RewardDialog {
 public:
  // Shows the offer with SetStamina(callback).
  static void Open(Action callback = {});

  void InitUI() override;
  void OnShow() override;
  // `callback` is what the opener lacked the stamina for. It runs free of charge once the video is watched.
  void SetStamina(Action callback);

 private:
  void Reward();

  Action _adCallback;
};

}  // namespace market
