// Tells players and parents for which ages the game is meant.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

class Panel_AgeHint : public UIBasePanel {
 public:
  void InitUI() override;
};

}  // namespace market
