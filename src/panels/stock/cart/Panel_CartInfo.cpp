/*
 * Lists the whole cart by category and, if it was given a cell, lets the player put one piece on
 * it. OnShow refills the list, so the cell has to be set before that for the rows to get their
 * buttons. A put-on updates cart and shelf, then opens the good's card as a confirmation.
 */
#include "panels/stock/cart/Panel_CartInfo.h"

#include "model/shop/ShopManager.h"
#include "model/stock/CartManager.h"
#include "panels/stock/cart/Panel_GoodInfo.h"
#include "panels/stock/cart/ShopCartItem.h"
#include "shopfloor/hud/Panel_Main.h"

namespace market {

REGISTER_PANEL(Panel_CartInfo);

void Panel_CartInfo::OnShow() {
  CartPage::OnShow();
  List().LocationTo(0);
  InitShopCart();
}

// The cart itself is sorted, and is saved in that order.
void Panel_CartInfo::InitShopCart() {
  std::vector<CartLinePtr>& lines = CartManager::Instance().Data().GoodList;
  std::ranges::stable_sort(lines, {}, [](const CartLinePtr& line) { return line->Good()->Goods_Type1; });
  ShowLines(lines);
}

void Panel_CartInfo::ShowRows() {
  FillRows<ShopCartItem>([this](ShopCartItem& row) {
    // Cleared first, so that a row filled earlier with a handler loses its button once the cell is
    // used up.
    row.OnClickItem = nullptr;
    if (_goodItem) row.OnClickItem = Guard(&Panel_CartInfo::OnClickCartGoodItem);
  });
  SetShown("Content/ScrollView/Notice", FirstGood() == nullptr);
  ShowCategoryFacts();
}

void Panel_CartInfo::OnClickCartGoodItem(int, CartLinePtr cartGood) {
  // Takes the cell out of the member, so one cell receives one put-on: a second tap finds null and
  // returns, and the refill below draws the rows without buttons.
  const CellPtr cell = std::exchange(_goodItem, nullptr);
  if (!cell) return;
  CartManager::Instance().SubGoodFromCart(cartGood->GoodId, 1);
  ShopManager::Instance().AddGoodToShelf(cartGood->GoodId, 1, cell->GoodsShelfId, cell->PositionId,
                                         cell->GoodsShelfType);
  InitShopCart();
  Raise(Events::UpdateShelf);
  UI().ShowPanel<Panel_GoodInfo>([cell](Panel_GoodInfo& panel) { panel.SetGood(cell, false); });
  Hud().CloseCurPanel();
}

}  // namespace market
