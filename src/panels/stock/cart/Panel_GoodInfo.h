// The card of a good that stands on a cell: its prices, and the buttons that exchange it or take it off.
#pragma once

#include "framework/ui/UIBasePanel.h"
#include "model/shop/ShopData.h"

namespace market {

class Panel_GoodInfo : public UIBasePanel {
 public:
  void InitUI() override;
  // Without `change` the card only confirms a put-on.
  void SetGood(CellPtr cell, bool change);

 private:
  bool JudgeCartRoom(std::string_view refusal) const;
  void OnClickExchangeButton();
  void OnClickRemoveButton();

  CellPtr _goodData;
};

}  // namespace market
