// The part of the statement that tells of a level-up: the bar runs through the levels gained, then what they bring.
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

class LevelUpView : public UIBase {
 public:
  void Show();

 private:
  void ShowGains();
  void ShowDealer();
  void ShowLevel(int level, float exp);
  Tween ClimbLevels();
};

}  // namespace market
