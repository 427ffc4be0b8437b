/*
 * Shows the good on a cell and lets the player exchange it or take it back into the cart. SetGood
 * has to supply a filled cell before either button is used, as both read _goodData. Both first ask
 * whether the cart can take all the pieces; removal then moves them at once, while an exchange
 * just opens the cart panel for the same cell.
 */
#include "panels/stock/cart/Panel_GoodInfo.h"

#include "framework/util/Util.h"
#include "model/goods/GoodManager.h"
#include "model/shop/ShopManager.h"
#include "model/stock/CartManager.h"
#include "panels/stock/GoodLook.h"
#include "panels/stock/StockPage.h"
#include "shopfloor/hud/Panel_Main.h"

namespace market {

REGISTER_PANEL(Panel_GoodInfo);

void Panel_GoodInfo::InitUI() {
  Bind("Content/Button_Exchange", &Panel_GoodInfo::OnClickExchangeButton);
  Bind("Content/Button_Remove", &Panel_GoodInfo::OnClickRemoveButton);
  Bind("Content/Button_Close", &Panel_GoodInfo::Close);
  Bind("Content/Button_Continue", &Panel_GoodInfo::Close);
}

void Panel_GoodInfo::SetGood(CellPtr cell, bool change) {
  // An empty cell leaves the card and _goodData as they were.
  if (cell->IsEmpty()) return;
  _goodData = std::move(cell);
  const Good& good = *_goodData->Good();
  Node& content = Find("Content");
  GoodLook::ShowIconAndName(content, good);
  GoodLook::ShowProfitGrade(content, good);
  GoodLook::ShowPrices(content, *_goodData, "Text_Profit");
  SetText("Content/Text_GoodDesc", good.Des);
  const float rate = GoodManager::Instance().GetGoodProfitRate(good.Goods_Type1);
  // Rounded to two decimals, so a rate of 0.125 is written as 12.5 percent.
  SetText("Content/Text_ProfitRate", Util::Round(rate * 100, 2) + "%");

  // The two groups of nodes are switched in opposite directions, so a card shows either the change
  // title with its two buttons or the put-on title with Continue.
  for (const char* path : {"Image_Bg/Text_ChangeTitle", "Button_Exchange", "Button_Remove"}) {
    content.Find(path).SetActive(change);
  }
  for (const char* path : {"Image_Bg/Text_PutOnTitle", "Button_Continue"}) content.Find(path).SetActive(!change);
}

bool Panel_GoodInfo::JudgeCartRoom(std::string_view refusal) const {
  if (CartManager::Instance().JudgeIsAdd(_goodData->GoodId, _goodData->Count)) return true;
  ShowTip(refusal);
  return false;
}

// The pieces stay on the cell until another good is put there.
void Panel_GoodInfo::OnClickExchangeButton() {
  if (!JudgeCartRoom("推车容量不足，无法更换")) return;
  Close();
  Hud().ShowShopCart(_goodData);
}

void Panel_GoodInfo::OnClickRemoveButton() {
  if (!JudgeCartRoom("推车容量不足，无法撤下")) return;
  // Id and count are read before SubGoodFromShelf takes the good off. A sold-out good has a count
  // of 0 and comes off the shelf without adding anything to the cart.
  if (_goodData->Count > 0) CartManager::Instance().AddGoodToCart(_goodData->GoodId, _goodData->Count);
  ShopManager::Instance().SubGoodFromShelf(*_goodData);
  Raise(Events::UpdateShelf);
  Close();
}

}  // namespace market
