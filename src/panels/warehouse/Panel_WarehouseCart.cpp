/*
 * Lists the cart's lines through CartPage, rewinding the browser on each show before the lines are
 * handed over.
 */
#include "panels/warehouse/Panel_WarehouseCart.h"

#include "model/stock/CartManager.h"
#include "panels/warehouse/WarehouseCartItem.h"

namespace market {

REGISTER_PANEL(Panel_WarehouseCart);

void Panel_WarehouseCart::InitUI() {
  CartPage::InitUI();
  Bind("Content/Button_Close", &Panel_WarehouseCart::Park);
}

void Panel_WarehouseCart::OnShow() {
  CartPage::OnShow();
  Browser().Rewind();
  InitShopCart();
}

void Panel_WarehouseCart::InitShopCart() { ShowLines(CartManager::Instance().Data().GoodList); }

void Panel_WarehouseCart::ShowRows() {
  // Each row gets InitShopCart() as its callback, so a box moved in one row redraws the whole
  // list.
  FillRows<WarehouseCartItem>(
      [this](WarehouseCartItem& row) { row.OnClickItem = Guard(&Panel_WarehouseCart::InitShopCart); });
  SetShown("Content/ScrollView/Notice", FirstGood() == nullptr);
}

}  // namespace market
