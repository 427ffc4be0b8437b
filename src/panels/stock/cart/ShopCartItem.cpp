/*
 * Draws one cart line with its stock, its profit per piece and how full its shelf cell is. The
 * panel sets OnClickItem, then calls InitItem, which stores the line, draws it and decides on the
 * put-on button. A tap passes the row's index and line to the panel, which does the actual moving
 * of stock.
 */
#include "panels/stock/cart/ShopCartItem.h"

#include "framework/ui/widgets/ProgressBar.h"
#include "framework/util/Util.h"
#include "model/goods/GoodManager.h"
#include "model/shop/ShopData.h"
#include "panels/stock/GoodLook.h"
#include "tutorial/GuideIds.h"
#include "tutorial/GuideManager.h"

namespace market {

namespace {

constexpr char kPutOnButton[] = "Button_PutOn";

// Pieces that came back from a shelf have no buying price of their own.
float ProfitPerPiece(const CartGoodData& line) {
  const Good& good = *line.Good();
  // Bought at 3 and sold at 5, a piece earns 2. With a buying price of 0 and a cost of 3.5 it
  // earns 1.5.
  return GoodManager::Instance().GetGoodSellPrice(good) - (line.BuyPrice > 0 ? line.BuyPrice : good.Goods_Cost);
}

}  // namespace

void ShopCartItem::InitUI() { Bind(kPutOnButton, &ShopCartItem::OnClickPutOnButton); }

void ShopCartItem::InitItem(int index, CartLinePtr data) {
  Index = index;
  _data = std::move(data);
  UpdateItem();
  SetShown(kPutOnButton, OnClickItem != nullptr);
  // The tutorial points at the put-on button, so a row without one registers nothing.
  if (OnClickItem) RegisterGuides();
}

void ShopCartItem::UpdateItem() {
  const CellPtr cell = _data->ShelfGood();
  GoodLook::ShowInRow(node(), *_data->Good());
  SetText("Text_GoodCount", std::to_string(_data->GoodCount));
  SetText("Text_GoodBoxCount", Format("x{0}箱", _data->OccupiedBoxes()));
  SetText("Text_Profit", Format("利润{0}元", Util::Round(ProfitPerPiece(*_data), 2)));
  SetShown("Image_NotShelf", !cell);
  SetShown("Image_OnShelf", cell != nullptr);
  // An unshelved line has no cell to read, so its bar is left alone.
  if (cell) Find<ProgressBar>("Image_ProgressBg").SetProgress(GoodLook::Share(cell->Count, cell->Capacity));
}

void ShopCartItem::RegisterGuides() {
  using namespace GuideIds;
  const auto point = [this](int step) { Guides().RegisterGuide(step, node(), Find(kPutOnButton)); };
  if (_data->GoodId == kStarterGood) {
    point(kTrainingPutOn);
    point(kFirstPutOn);
  }
  if (_data->GoodId == kFrozenGood) point(kFrozenPutOn);
}

void ShopCartItem::OnClickPutOnButton() {
  Invoke(std::function(OnClickItem), Index, _data);  // a copy, since the call refills this row
  // By now _data may be another line than the one tapped, and the row draws whichever it holds.
  UpdateItem();
  Raise(Events::HighLightClick);
}

}  // namespace market
