// The how-to-play slides. Left untouched, they turn by themselves as far as the last one.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

class Panel_Guide : public UIDialog {
 public:
  void InitUI() override;
  void OnShow() override;

 private:
  void Update() override;
  void ShowGuide(int index);
  void RestartTimer();
  void DelayAmoment();
  int LastSlide() const { return _slides->ChildCount() - 1; }

  Node *_slides = nullptr, *_marks = nullptr;
  Button *button_L = nullptr, *button_R = nullptr;
  int _index = 0;
  Job _timer;
};

}  // namespace market
