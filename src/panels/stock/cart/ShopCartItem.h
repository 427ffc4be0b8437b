// One line of the cart, in the put-on panel and in the overview.
#pragma once

#include "framework/ui/widgets/LoopList.h"
#include "model/stock/StockData.h"

namespace market {

class ShopCartItem : public LoopListItem {
 public:
  void InitUI() override;
  void InitItem(int index, CartLinePtr data);

  // The row has a put-on button only if this is set before it is filled.
  std::function<void(int index, CartLinePtr line)> OnClickItem;

 private:
  void UpdateItem();
  void RegisterGuides();
  void OnClickPutOnButton();

  CartLinePtr _data;
};

}  // namespace market
