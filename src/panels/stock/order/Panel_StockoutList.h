// The quick reorder list: the shelved goods that shelf and cart together cannot fill a cell with, one box of each
// already chosen. Only the tab on show is ordered, either by truck or, after a video, straight into the cart.
#pragma once

#include "framework/ui/UIBasePanel.h"
#include "panels/stock/order/Order.h"

namespace market {

class Panel_StockoutList : public UIDialog {
 public:
  void InitUI() override;
  void OnShow() override;
  void OnHide(Action callback) override;

 private:
  // As saved.
  static constexpr int kNumberTab = 0, kBoxTab = 1;

  Order& CurrentList() { return _btnId == kNumberTab ? _numberList : _boxList; }

  void FilterGoods();
  void SelectBtn(int id);
  void UpdateTotalPrice();
  bool JudgeChoice();
  bool Pay();
  void OnClickOneKeyRestockButton();
  void OnClickRestockByAdButton();

  int _btnId = kNumberTab;
  // Short of a piece, and short of a whole box. A good on both is the same row.
  Order _numberList, _boxList;
};

}  // namespace market
