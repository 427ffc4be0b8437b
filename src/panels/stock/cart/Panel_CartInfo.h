// The cart's overview: every line, shelved or not, by category. Each refill starts on the first tabs.
#pragma once

#include "model/shop/ShopData.h"
#include "panels/stock/cart/CartPage.h"

namespace market {

class Panel_CartInfo : public CartPage {
 public:
  Panel_CartInfo() : CartPage(CategoryBrowser::Keep::Nothing) {}

  void OnShow() override;
  // Gives the rows an empty cell to put their good on. Without one they have no put-on button.
  void SetGoodItemOfShelf(CellPtr cell) { _goodItem = std::move(cell); }

 private:
  void InitShopCart() override;
  void ShowRows() override;
  void OnClickCartGoodItem(int index, CartLinePtr cartGood);

  CellPtr _goodItem;
};

}  // namespace market
