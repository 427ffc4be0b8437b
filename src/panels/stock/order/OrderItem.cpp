/*
 * Draws an orderable good and steps its box count. Step changes SelectCount in the row data shared
 * with the order, lets the screen update its totals through OnClickItem, then redraws the row and
 * plays the matching animation. UpdateItem and OnClickAddButton are virtual, so the restock row
 * adds its marks and tutorial targets around the same steps.
 */
#include "panels/stock/order/OrderItem.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "model/shop/ShopManager.h"
#include "panels/stock/GoodLook.h"
#include "tutorial/GuideIds.h"
#include "tutorial/GuideManager.h"

namespace market {

void OrderItem::InitUI() {
  Bind("Button_Sub", [this] { Step(-1); });
  Bind("Button_Add", &OrderItem::OnClickAddButton);
}

void OrderItem::InitItem(int index, RestockGoodPtr data) {
  Index = index;
  _data = std::move(data);
  UpdateItem();
}

void OrderItem::UpdateItem() {
  const int boxes = _data->SelectCount;
  GoodLook::ShowInRow(node(), _data->Good());
  ShowGauges();
  SetSprite("", boxes > 0 ? "Kit/CardSelected" : "Kit/Card");
  SetText("Text_UnitPrice", Format("单价{0}元", _data->UnitPrice));
  SetText("Text_CountInBox", Format("{0}个/箱", _data->Good().Goods_ChestNum));
  SetText("Text_TotalPrice", Format("{0:f2}元", _data->Price()));
  Find("Text_TotalPrice").SetGrey(boxes == 0);
  SetText("Text_CurBoxCount", std::to_string(boxes));
  SetText("Image_SelectCount/Text_SelectCount", std::to_string(boxes));
  SetShown("Image_SelectCount", boxes != 0);
  Find<Button>("Button_Sub").SetInteractable(boxes > 0);
  Find<Button>("Button_Add").SetInteractable(boxes < RestockGoodData::kMaxBoxes);
}

// The cart's pieces are drawn behind the shelf's, and start where those end if both are shown.
void OrderItem::ShowGauges() {
  const bool shelf = ShopManager::Instance().GetAIUseState(AIFeature::ShowPurchaseListGoodInShelf);
  const bool cart = ShopManager::Instance().GetAIUseState(AIFeature::ShowPurchaseListGoodInWarehouse);
  const auto show = [this](std::string_view path, bool shown, int pieces) {
    SetShown(path, shown);
    // With a capacity of 20, 8 pieces on the shelf and 6 in the cart, the shelf's bar fills to 0.4
    // and the cart's to 0.7, or to 0.3 if the shelf's is hidden. A good on no shelf has a capacity
    // of 0, which Share has to accept.
    Find<Image>(path).SetFill(GoodLook::Share(pieces, _data->ShelfGoodMaxCount));
  };
  SetShown("Image_ProgressBg", shelf || cart);
  show("Image_ProgressBg/Image_Progress1", shelf, _data->ShelfGoodCount);
  show("Image_ProgressBg/Image_Progress2", cart, _data->WarehouseGoodCount + (shelf ? _data->ShelfGoodCount : 0));
}

void OrderItem::Step(int boxes) {
  // The count stays within 0 and kMaxBoxes: adding at 99 leaves 99, though the callback and the
  // animation still run.
  _data->SelectCount = std::clamp(_data->SelectCount + boxes, 0, RestockGoodData::kMaxBoxes);
  Invoke(Action(OnClickItem));  // a copy, since the call refills this row
  UpdateItem();
  Find<Animator>("").PlayState(boxes > 0 ? "Add" : "Sub");
}

void RestockItem::UpdateItem() {
  OrderItem::UpdateItem();
  SetShown("Image_New", _data->IsNewUnlock);
  SetShown("Image_NotShelf", !_data->IsListing);
  // With a capacity of 20, 8 pieces on the shelf and 6 in the cart leave 6 missing, so the mark
  // shows; 12 in the cart leave 0 and hide it. Goods on no shelf have 0 as well and get the other
  // mark instead.
  SetShown("Image_Outofstock", _data->Shortfall() > 0);

  using namespace GuideIds;
  // Registered at every redraw, because the row that holds this good can change as the list is
  // filled.
  if (_data->GoodId == kStarterGood) Guides().RegisterGuide({kAddBox1, kAddBox2, kAddBox3}, Find("Button_Add"));
  if (_data->GoodId == kFrozenGood) Guides().RegisterGuide({kFrozenAddBox}, Find("Button_Add"));
}

void RestockItem::OnClickAddButton() {
  OrderItem::OnClickAddButton();
  // Raised after the step, when the count and the totals are already up to date.
  Raise(Events::HighLightClick);
}

}  // namespace market
