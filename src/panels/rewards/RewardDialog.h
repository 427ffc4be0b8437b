// A dialog that gives something and then closes. A closing panel takes no taps, so nothing is given twice.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

class RewardDialog : public UIDialog {
 public:
  // Binds the close button.
  void InitUI() override;

 protected:
  // Adds the coins as a reward, closes, and lets them fly to the HUD's balance.
  void PayAndClose(double coins);
};

}  // namespace market
