// The put-on panel: opened for one cell, it lists the cart's goods that stand on no shelf yet and puts one piece of the
// chosen good on that cell. Goods for another kind of shelf are covered by a hint that leads there.
#pragma once

#include "model/shop/ShopData.h"
#include "panels/stock/cart/CartPage.h"

namespace market {

class Panel_Cart : public CartPage {
 public:
  Panel_Cart() : CartPage(CategoryBrowser::Keep::Type) {}

  void InitUI() override;
  // Fills the panel, which showing it does not.
  void SetGoodItemOfShelf(CellPtr cell);

 private:
  void InitShopCart() override;
  void ShowRows() override;
  bool FitsCell(const Good& good) const { return _currentCell && good.Goods_Pos == _currentCell->GoodsShelfType; }
  void OnClickCartGoodItem(int index, CartLinePtr cartGood);
  void OnClickJumpButton();

  CellPtr _currentCell;
};

}  // namespace market
