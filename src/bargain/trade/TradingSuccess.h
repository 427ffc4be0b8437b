// The receipt of a closed deal. Everything is paid and saved as it opens, so leaving early loses nothing.
#pragma once

#include "bargain/BargainView.h"

namespace market {

class SaltFishRewardItem : public UIBase {
 public:
  // Money, or with `prop` the points of the supplier `type`.
  void InitItem(bool prop, int type, double count);
};

class TradingSuccess : public BargainView {
 public:
  void InitUI() override;
  void ShowTradingSuccess(double price, int count, Action confirmed);

 private:
  void ShowSum(double price, int count);
  void Pay(double price, int count);
  void CountUp(double total);

  Action _onIKnow;
};

}  // namespace market
