// The card that presents the good, and its best sales so far, while the customer walks in.
#pragma once

#include "bargain/BargainView.h"

namespace market {

class Panel_SaltedFish;
class TalkBox;

class StartTrading : public BargainView {
 public:
  void Init(Panel_SaltedFish& saltedFish);
  void ShowTradingInfo(TalkBox& customerDialog);

 private:
  void FillCard();

  Panel_SaltedFish* _saltedFish = nullptr;
};

}  // namespace market
