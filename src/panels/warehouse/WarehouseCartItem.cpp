/*
 * Draws one cart line together with its shelf cell and warehouse line, and moves one box per press
 * in either direction. Each button tests for room at the destination, lets CartManager make the
 * move, and ends in Moved(), which redraws the row, plays the clip and tells the page.
 */
#include "panels/warehouse/WarehouseCartItem.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "model/shop/ShopData.h"
#include "model/stock/CartManager.h"
#include "model/stock/WarehouseManager.h"
#include "panels/stock/GoodLook.h"

namespace market {

void WarehouseCartItem::InitUI() {
  Bind("Button_Sub", &WarehouseCartItem::OnClickSubButton);
  Bind("Button_Add", &WarehouseCartItem::OnClickAddButton);
}

void WarehouseCartItem::InitItem(int index, CartLinePtr cartGood) {
  Index = index;
  _data = std::move(cartGood);
  UpdateItem();
}

void WarehouseCartItem::UpdateItem() {
  const CellPtr cell = _data->ShelfGood();
  const StockLinePtr stored = _data->WarehouseGood();
  GoodLook::ShowInRow(node(), *_data->Good());
  SetText("Text_GoodBoxCount", Format("x{0}", _data->OccupiedBoxes()));
  SetText("Text_GoodCount", std::to_string(_data->GoodCount));
  SetText("Text_BoxCount", std::to_string(_data->OccupiedBoxes()));
  // Without a shelf cell the bar stays empty and the mark below is shown.
  Find<Image>("Image_ProgressBg/Image_Progress").SetFill(cell ? GoodLook::Share(cell->Count, cell->Capacity) : 0);
  SetShown("Image_NotShelf", !cell);
  // The texts above count occupied boxes, but minus goes by BoxCount(), the same figure that
  // OnClickSubButton() tests again.
  Find<Button>("Button_Sub").SetInteractable(_data->BoxCount() > 0);
  // Plus needs a warehouse line with at least one box; a good with no line there leaves it
  // disabled.
  Find<Button>("Button_Add").SetInteractable(stored && stored->BoxCount() > 0);
}

void WarehouseCartItem::OnClickSubButton() {
  // A clerk may have broken into the last box since the row was drawn.
  if (_data->BoxCount() <= 0) return UpdateItem();
  if (!WarehouseManager::Instance().JudgeCapacity(1)) return ShowTip("仓库容量不足");
  CartManager::Instance().MoveBox(_data->GoodId, StockRoom::Warehouse);
  Moved("Sub");
}

void WarehouseCartItem::OnClickAddButton() {
  if (!CartManager::Instance().JudgeCapacity(1)) return ShowTip("推车容量不足");
  CartManager::Instance().MoveBox(_data->GoodId, StockRoom::Cart);
  Moved("Add");
}

void WarehouseCartItem::Moved(std::string_view clip) {
  UpdateItem();
  Find<Animator>("").PlayState(clip);
  Invoke(Action(OnClickItem));  // a copy, since the call refills this row
}

}  // namespace market
