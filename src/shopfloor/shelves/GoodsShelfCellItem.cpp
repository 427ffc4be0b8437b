/*
 * Draws one cell from the data bound to it and keeps a matching stack of goods beside it. InitUI
 * looks up the parts, then InitItem may run any number of times, redrawing all and loading a new
 * stack only when the good has changed. The stack is not a child of the cell, so position, opacity
 * and input are passed on to it by hand. Clicks go up to the shelf unit or the shelves view.
 */
#include "shopfloor/shelves/GoodsShelfCellItem.h"

#include "engine/text/Text.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "model/shop/ShopManager.h"
#include "shopfloor/shelves/GoodItemGroup.h"
#include "shopfloor/shelves/GoodsShelfItem.h"
#include "shopfloor/shelves/GoodsShelfView.h"
#include "shopfloor/shelves/Progress_ItemCount.h"
#include "tutorial/GuideManager.h"

namespace market {

REGISTER_COMPONENT(GoodsShelfCellItem);

void GoodsShelfCellItem::InitUI() {
  image_TradePlate = &Find("Image_TradePlate");
  text_Price = &Find<Text>("Image_TradePlate/Text_Price");
  text_Title = &Find<Text>("Image_TradePlate/Text_Title");
  progress_Count = &Find<Progress_ItemCount>("Progress_Count");
  text_ProgressText = &Find<Text>("Progress_Count/Text_ProgressText");
  image_PutOnTip = &Find("Image_PutOnTip");
  animator_Quehuo = &Find("QueHuo_GeZi");
  image_PutOnNew = &Find("Image_PutOnNew");

  BindSilent("", &GoodsShelfCellItem::OnClickItemButton);
  button_Lock = &Bind("Button_Lock", &GoodsShelfCellItem::OnClickLockButton);
  button_Unlock = &Bind("Button_Unlock", &GoodsShelfCellItem::OnClickUnlockButton);
}

void GoodsShelfCellItem::InitItem(GoodsShelfItem& goodsShelf, CellPtr data) {
  _goodsShelf = &goodsShelf;
  _data = std::move(data);

  const bool filled = !_data->IsEmpty();
  image_TradePlate->SetActive(filled);
  // The sold-out marker needs a good assigned with none left; a cell without a good does not get
  // it.
  animator_Quehuo->SetActive(filled && _data->Count <= 0);
  button_Lock->SetActive(_data->Lock);
  button_Unlock->SetActive(false);
  // Needs _data bound, because it reads IsFree to decide on the other marker.
  ShowPutonNew(false);

  if (filled) return DrawGood();
  progress_Count->SetActive(false);
  DropStack();
}

void GoodsShelfCellItem::DrawGood() {
  text_Title->SetText(_data->Good()->Goods_Name);
  text_Price->SetText(Util::FormatNumber(_data->Price, 2));

  const bool showsCount = ShopManager::Instance().GetAIUseState(AIFeature::ShowGoodsCount);
  const bool showsProportion = ShopManager::Instance().GetAIUseState(AIFeature::ShowGoodsProportion);
  progress_Count->SetActive(showsCount || showsProportion);
  // The number sits inside the gauge, so the gauge is shown for either feature. With the count
  // alone, its bar stays at 0.
  progress_Count->SetProgress(showsProportion ? _data->Count : 0, _data->Capacity);
  text_ProgressText->SetActive(showsCount);
  text_ProgressText->SetText(std::to_string(_data->Count));

  SetGood();
}

void GoodsShelfCellItem::SetGood() {
  if (_goodId == _data->GoodId) {
    // If the stack is still loading there is nothing to update; the callback below reads the count
    // afresh on arrival.
    if (_group) _group->SetGoodCount(_data->Count);
    return;
  }
  // Must precede the assignment, since it resets _goodId to 0.
  DropStack();
  _goodId = _data->GoodId;
  _goodsShelf->CreateGood(_goodId, [this, goodId = _goodId](GoodItemGroup* group) {
    // Without a template _goodId stays set, so redraws do not ask again for the same good. When a
    // cell goes from good A to B and back to A, two loads of A may arrive: the first is kept and
    // the second destroyed.
    if (!group) return;
    // The cell may have changed hands while the stack was loading.
    if (goodId != _goodId || _group) return group->node().Destroy();
    _group = group;
    SetParent(node().Parent()->Find(GoodsShelfItem::kGoodsContent));
    group->SetGoodCount(_data->Count);
  });
}

void GoodsShelfCellItem::DropStack() {
  if (_group) _group->node().Destroy();
  // Clearing the id also makes a load still on its way fail the check in SetGood.
  _goodId = 0;
}

void GoodsShelfCellItem::SetParent(Node& container) {
  if (!_group) return;
  _group->node().SetParent(container);
  // The position is copied once and not followed, so the cell must be in place before this is
  // called.
  _group->node().SetPosition(node().Position());
}

void GoodsShelfCellItem::SetDrawn(bool drawn) {
  node().SetOpacity(drawn ? 1 : 0);
  node().SetTakesInput(drawn);
  if (_group) {
    _group->node().SetOpacity(node().Opacity());
    _group->node().SetTakesInput(drawn);
  }
}

void GoodsShelfCellItem::ShowPutonNew(bool state) {
  image_PutOnNew->SetActive(state);
  // The two markers exclude each other, and the tip appears only on an unlocked, empty cell.
  image_PutOnTip->SetActive(!state && IsFree());
}

void GoodsShelfCellItem::ShowUnlock(bool state) {
  // Meant for locked cells: false brings the lock button back whatever the data says.
  button_Unlock->SetActive(state);
  button_Lock->SetActive(!state);
}

void GoodsShelfCellItem::OnClickItemButton() {
  if (!_data) return;
  // A locked cell answers with the tip alone; neither the guide nor the shelf hears of the click.
  if (_data->Lock) return ShowTip("请前往手机【超市升级】解锁哦！");
  PlayClick();
  Raise(Events::HighLightClick);
  if (Guides().IsInitialGuide) Raise(Events::event_guide, event_tutor::tutor_new, true);
  _goodsShelf->OnClickGoodItem(_data);
}

void GoodsShelfCellItem::OnClickLockButton() {
  node().GetAbove<GoodsShelfView>()->JumpToFirstUnlock(_data->GoodsShelfType);
}

void GoodsShelfCellItem::OnClickUnlockButton() { GoodsShelfView::OfferUnlock(_data->GoodsShelfType); }

}  // namespace market
