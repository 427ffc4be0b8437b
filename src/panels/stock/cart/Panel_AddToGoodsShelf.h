// Confirms a put-on, and tells what a piece of the good costs, sells for and earns.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

struct GoodsShelfCellData;

class Panel_AddToGoodsShelf : public UIBasePanel {
 public:
  void InitUI() override;
  void SetGood(const GoodsShelfCellData& cell);

 private:
  void OnClickContinueButton();
};

}  // namespace market
