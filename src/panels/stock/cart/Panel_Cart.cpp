/*
 * Puts one piece of a cart good on the cell that SetGoodItemOfShelf received. That call fills the
 * list with unshelved lines, and ShowRows covers it with a hint if its goods belong on another
 * kind of shelf. A tap on a row swaps the stock between cart and cell, refreshes the views and
 * hands over to the confirmation panel; the hint's button scrolls the shop to a fitting shelf
 * instead. _currentCell holds the target from opening until the put-on, and FitsCell answers false
 * without it.
 */
#include "panels/stock/cart/Panel_Cart.h"

#include <array>

#include "model/shop/ShopManager.h"
#include "model/stock/CartManager.h"
#include "panels/stock/cart/Panel_AddToGoodsShelf.h"
#include "panels/stock/cart/ShopCartItem.h"
#include "shopfloor/floor/Panel_Shop.h"
#include "shopfloor/hud/Panel_Main.h"
#include "tutorial/GuideIds.h"
#include "tutorial/GuideManager.h"

namespace market {

REGISTER_PANEL(Panel_Cart);

namespace {

// Indexed by Goods_Pos - 1, so a good with Goods_Pos 2 gets the second name; at() throws for a
// value outside 1 to 3.
constexpr std::array kShelfNames{"普通货架", "保鲜货架", "冷冻货架"};

// A stop of the shop floor's scroller: 0 and 1 lie left of the aisle, 3 and 4 right of it.
struct FloorSpot {
  int zone;
  int index;
};

// Shelves are numbered from 1, two to a stop, from the aisle outwards.
FloorSpot SpotOf(int shelfType, int shelfId) {
  constexpr int kShelvesInZone = 8;
  // Shelves 1 and 2 give pair 0, shelves 3 and 4 give pair 1.
  const int pair = (shelfId - 1) / 2;
  switch (shelfType) {
    case kRefrigeratedShelf: return {kColdZone, pair % 2 == 0 ? 3 : 4};
    case kFrozenShelf: return {kColdZone, pair % 2 == 0 ? 1 : 0};
    // Shelf 5 is pair 2, hence zone 1 and stop 0. Shelf 11 is pair 5, hence zone 2 and, as 5 % 4
    // is 1, stop 3.
    default: return {shelfId <= kShelvesInZone ? 1 : 2, std::array{1, 3, 0, 4}[pair % 4]};
  }
}

CellPtr FindPutOnCell(int shelfType) {
  for (const CellPtr& cell : ShopManager::Instance().Data().Cells(shelfType)) {
    if (!cell->Lock && cell->IsEmpty()) return cell;
  }
  return nullptr;
}

}  // namespace

void Panel_Cart::InitUI() {
  CartPage::InitUI();
  Bind("Content/ScrollView/Image_CannotChoose/Text_CannotChooseTip/Button_Jump", &Panel_Cart::OnClickJumpButton);
}

void Panel_Cart::SetGoodItemOfShelf(CellPtr cell) {
  _currentCell = std::move(cell);
  List().LocationTo(0);
  InitShopCart();
  using namespace GuideIds;
  // The rows have to be filled by now, since filling them is what registers their put-on buttons
  // for these steps.
  for (const int step : {kTrainingPutOn, kFirstPutOn, kFrozenPutOn}) Guides().TriggerGuide(step);
}

void Panel_Cart::InitShopCart() {
  // A copy of the list, so that erasing the shelved lines leaves the cart itself untouched.
  std::vector<CartLinePtr> notOnShelf = CartManager::Instance().Data().GoodList;
  std::erase_if(notOnShelf, [](const CartLinePtr& line) { return line->ShelfGood() != nullptr; });
  const auto fitting = std::ranges::find_if(notOnShelf, [this](const auto& line) { return FitsCell(*line->Good()); });
  // Asked for before ShowLines hands over the goods, so that the list can open on a category that
  // suits the cell rather than on one the hint would cover.
  if (fitting != notOnShelf.end()) Browser().Prefer(*(*fitting)->Good());
  ShowLines(std::move(notOnShelf));
}

// All goods of one category go on the same kind of shelf, so the first row speaks for the list.
void Panel_Cart::ShowRows() {
  FillRows<ShopCartItem>([this](ShopCartItem& row) { row.OnClickItem = Guard(&Panel_Cart::OnClickCartGoodItem); });
  ShowCategoryFacts();
  const Good* good = FirstGood();
  SetShown("Content/ScrollView/Image_None", !good);
  SetShown("Content/ScrollView/Image_CannotChoose", good && !FitsCell(*good));
  if (!good) return;
  SetText("Content/ScrollView/Image_CannotChoose/Text_CannotChooseTip",
          Format("您不在【{0}】前，无法上架哦!", kShelfNames.at(good->Goods_Pos - 1)));
}

void Panel_Cart::OnClickCartGoodItem(int, CartLinePtr cartGood) {
  if (!FitsCell(*cartGood->Good())) return ShowTip("商品类型与货架不符!");

  // Kept in a local because _currentCell is cleared below while the confirmation still needs the
  // cell.
  const CellPtr cell = _currentCell;
  CartManager& cart = CartManager::Instance();
  ShopManager& shop = ShopManager::Instance();
  // The order matters: the chosen piece leaves the cart before the old pieces come in, and the old
  // good's id and count are read before SubGoodFromShelf takes it off the cell.
  cart.SubGoodFromCart(cartGood->GoodId, 1);
  if (!cell->IsEmpty() && cell->Count > 0) cart.AddGoodToCart(cell->GoodId, cell->Count);
  shop.SubGoodFromShelf(*cell);
  shop.AddGoodToShelf(cartGood->GoodId, 1, cell->GoodsShelfId, cell->PositionId, cell->GoodsShelfType);
  InitShopCart();
  Raise(Events::UpdateShelf);

  // Cleared after InitShopCart, which still compares the goods with the cell. From here on a
  // second tap on a row fails FitsCell and moves no stock.
  _currentCell = nullptr;
  UI().ShowPanel<Panel_AddToGoodsShelf>([cell](Panel_AddToGoodsShelf& panel) { panel.SetGood(*cell); });
  Hud().CloseCurPanel();
}

// Without a free cell it leads to the first shelf of the kind.
void Panel_Cart::OnClickJumpButton() {
  // The button lies under the hint, which ShowRows displays only when there is a first row, so
  // there is a good to read.
  const int shelfType = FirstGood()->Goods_Pos;
  const CellPtr cell = FindPutOnCell(shelfType);
  const FloorSpot spot = SpotOf(shelfType, cell ? cell->GoodsShelfId : 1);
  ShopFloor().SwitchZone(spot.zone);
  ShopFloor().ctrl->ShowGoodsShelf(spot.index);
  Hud().CloseCurPanel();
}

}  // namespace market
