// A keypad that stands alone: it slides in and reports the number typed. The card payment has a keypad of its own.
#pragma once

#include "checkout/Keypad.h"

namespace market {

class PosMachine : public UIBase {
 public:
  // An empty entry is 0; one that is no number is not reported.
  std::function<void(float value)> OnClickOK;

  void InitUI() override;
  void Show();
  void Hide();

 private:
  void Slide(float y, Action arrived = {});

  Keypad* _keypad = nullptr;
  Job _slide;
};

}  // namespace market
