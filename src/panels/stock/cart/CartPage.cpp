/*
 * Feeds the cart's lines through the category tabs into the rows. A subclass's InitShopCart hands
 * its lines to ShowLines, which updates the capacity bar and gives the goods to the tabs; the tabs
 * answer through OnSelected, which filters _lines into _rows and calls the subclass's ShowRows.
 * InitUI has to run first, since it sets the browser and bar pointers that the rest dereferences.
 */
#include "panels/stock/cart/CartPage.h"

#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "model/goods/GoodManager.h"
#include "model/stock/CartManager.h"
#include "panels/capacity/Panel_CartCapacity.h"
#include "panels/stock/GoodLook.h"
#include "panels/stock/cart/CapacityBar.h"

namespace market {

void CartPage::InitUI() {
  _browser = &InitView<CategoryBrowser>("Content");
  _browser->Init(_keep, Guard(&CartPage::OnSelected));
  _capacity = &InitView<CapacityBar>("Content/Progress_CartCapacity");
  _capacity->Init({.text = "Text_CartCapacity", .button = "Button_ExpandCapacity", .x = -50, .xAtTopLevel = 0},
                  [] { UI().ShowPanel<Panel_CartCapacity>(); });
}

void CartPage::OnShow() {
  StockPage::OnShow();
  ListenWhileShown(Events::RefreshCart, &CartPage::InitShopCart);
}

void CartPage::ShowLines(std::vector<CartLinePtr> lines) {
  _lines = std::move(lines);
  _capacity->Show(CartManager::Instance());
  std::vector<CategoryBrowser::Entry> entries;
  for (const CartLinePtr& line : _lines) entries.push_back({line->Good()});
  _browser->SetGoods(std::move(entries));
}

void CartPage::OnSelected() {
  // Taken before _rows is replaced: it stands for the tab shown so far, and is null when that had
  // no rows, which sends the list back to the top.
  const Good* before = FirstGood();
  _rows = _lines;
  std::erase_if(_rows, [this](const CartLinePtr& line) { return !_browser->Shows(*line->Good()); });
  // A refill of the same tab leaves the list where the player has scrolled it.
  if (!before || !_browser->Shows(*before)) List().LocationTo(0);
  ShowRows();
}

void CartPage::ShowCategoryFacts() {
  const float rate = GoodManager::Instance().GetGoodProfitRate(_browser->SelectedType1());
  // A rate of 0.256 is written as 26.
  SetText("Content/Image_Bg/Text_ProfitRate", std::to_string(Util::RoundToInt(rate * 100)));
  SetShown("Content/Image_PutOnPos", FirstGood() != nullptr);
  if (FirstGood()) SetText("Content/Image_PutOnPos/Text_PutOnPos", GoodLook::ZoneName(*FirstGood()));
}

}  // namespace market
