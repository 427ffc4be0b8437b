// The offer that follows a shortage of coins: one video for a sum that grows with the rivals, as often as wanted.
#pragma once

#include "panels/rewards/RewardDialog.h"

namespace market {

class Panel_LuckyCat : public RewardDialog {
 public:
  void InitUI() override;
  void OnShow() override;
  void OnHide(Action callback) override;

 private:
  void Reward();

  int _luckyCatMoney = 0;
};

}  // namespace market
