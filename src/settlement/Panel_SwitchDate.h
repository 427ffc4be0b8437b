// The card between two periods: the new date, and how long until the next battle. It cannot be dismissed during its
// first two seconds.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

class Panel_SwitchDate : public UIBasePanel {
 public:
  void InitUI() override;
  void OnShow() override;
  void OnHide(Action callback) override;

  // Runs once, as the card is dismissed.
  Action OnClickContinue;

 private:
  void ShowCountdown();
  void OnAniOver();
  void OnClickMaskButton();

  bool _canJump = false;
};

}  // namespace market
