// The player's level and coins under an awning, as the HUD and the bargaining screen both show them.
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

class PlayerBar : public UIBase {
 public:
  virtual void Redraw();

 private:
  void ShowExperience();
};

}  // namespace market
