// The cart's lines, each of which trades boxes with the old warehouse. Nothing opens it any more.
#pragma once

#include "panels/stock/cart/CartPage.h"

namespace market {

class Panel_WarehouseCart : public CartPage {
 public:
  Panel_WarehouseCart() : CartPage(CategoryBrowser::Keep::Index) {}

  void InitUI() override;
  void OnShow() override;

 private:
  void InitShopCart() override;
  void ShowRows() override;
};

}  // namespace market
