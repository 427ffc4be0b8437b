// One cell of a shelf unit: its trade plate, gauge and markers, and the stack of goods that stands in it.
#pragma once

#include "framework/ui/UIBase.h"
#include "model/shop/ShopData.h"

namespace market {

class GoodItemGroup;
class GoodsShelfItem;
class Progress_ItemCount;
class Text;

class GoodsShelfCellItem : public UIBase {
 public:
  void InitUI() override;
  // Binds and draws. This clears the two markers below, which the shelves view then hands out again.
  void InitItem(GoodsShelfItem& goodsShelf, CellPtr data);
  const CellPtr& Data() const { return _data; }

  void ShowPutonNew(bool state);
  void ShowUnlock(bool state);
  // Moves the stack, which lives apart from the cell so that all stacks are drawn behind all plates.
  void SetParent(Node& container);
  void SetDrawn(bool drawn);

  bool IsFree() const { return !_data->Lock && _data->IsEmpty(); }

 private:
  void DrawGood();
  void SetGood();
  void DropStack();

  void OnClickItemButton();
  void OnClickLockButton();
  void OnClickUnlockButton();

  GoodsShelfItem* _goodsShelf = nullptr;
  CellPtr _data;
  int _goodId = 0;  // whose stack is shown or on its way
  Weak<GoodItemGroup> _group;

  Node* image_TradePlate = nullptr;
  Text* text_Price = nullptr;
  Text* text_Title = nullptr;
  Progress_ItemCount* progress_Count = nullptr;
  Text* text_ProgressText = nullptr;
  Button* button_Lock = nullptr;
  Node* image_PutOnTip = nullptr;
  Node* animator_Quehuo = nullptr;
  Node* image_PutOnNew = nullptr;
  Button* button_Unlock = nullptr;
};

}  // namespace market
