// The rows of the two ordering screens: a good, its stock, and the stepper that chooses its boxes.
#pragma once

#include "framework/ui/widgets/LoopList.h"
#include "panels/stock/order/Order.h"

namespace market {

class OrderItem : public LoopListItem {
 public:
  void InitUI() override;
  void InitItem(int index, RestockGoodPtr data);

  // After every change of the count.
  Action OnClickItem;

 protected:
  virtual void UpdateItem();
  virtual void OnClickAddButton() { Step(1); }

  RestockGoodPtr _data;

 private:
  void Step(int boxes);
  void ShowGauges();
};

// Also marks what is new, on no shelf or running out, and takes part in the tutorial.
class RestockItem : public OrderItem {
  void UpdateItem() override;
  void OnClickAddButton() override;
};

class StockoutItem : public OrderItem {};

}  // namespace market
