// A page that opens between the HUD's top bar and its navigation bar. It dims the shop, but stands behind the HUD, so
// that both bars stay bright and take taps.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

class Panel_Main;
class Panel_Shop;

// Both are built before any stock screen can be opened.
Panel_Main& Hud();
Panel_Shop& ShopFloor();

class StockPage : public UIBasePanel {
 public:
  // An override calls the base.
  void OnShow() override;
};

}  // namespace market
