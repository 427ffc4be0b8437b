// A page that dims the shop and slides in between the HUD's top bar and its navigation bar.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

class StockPage : public UIBasePanel {
 public:
  // An override calls the base.
  void OnShow() override;
};

}  // namespace market
