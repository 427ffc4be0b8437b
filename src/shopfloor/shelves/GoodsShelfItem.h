// A shelf unit: one piece of furniture that shows one shelf of six cells, or two side by side.
#pragma once

#include "engine/assets/Template.h"
#include "framework/ui/UIBase.h"
#include "model/shop/ShopData.h"

namespace market {

class GoodItemGroup;
class GoodsShelfCellItem;

class GoodsShelfItem : public UIBase {
 public:
  using InSight = std::function<bool(const Rect& onCanvas)>;

  // Where either layout keeps its stacks.
  static constexpr char kGoodsContent[] = "GoodsContent";

  int GoodsShelfId = 0;  // counts from 1 within the type
  int GoodsShelfType = kNormalShelf;
  std::function<void(CellPtr)> OnClickShelfCell;
  // Cells are made one a frame; this says that the last one stands.
  Action OnCellsCreated;

  void InitSingleShelf(ShelfPtr data1) { ShowShelves({std::move(data1)}); }
  void InitDoubleShelf(ShelfPtr data1, ShelfPtr data2) { ShowShelves({std::move(data1), std::move(data2)}); }
  // Also lets go of its shelves, so that no search finds their cells.
  void Hide();

  void UpdateShelf();
  // Leaves out of the picture, but active, the whole unit or those cells that cannot be seen.
  void DrawOnly(const InSight& inSight);
  void SetSpecialMask(bool show) { SetShown("Image_Mask", show); }

  bool Single() const { return _shelves.size() == 1; }
  bool Creating() const { return _create; }
  // The furniture of the layout in use. Nothing shows through its rectangle.
  Node& Body() const { return Find(Single() ? "Single" : "Double"); }

  // Each gives the first such cell, or nothing; always nothing until the cells stand.
  GoodsShelfCellItem* GetCellItem(int goodsShelfId, int position) const;
  GoodsShelfCellItem* GetReplenishmentItem() const;
  GoodsShelfCellItem* GetFirstNoneItem() const;
  GoodsShelfCellItem* GetFirstLockItem() const;

  // The callback gets nothing if the good has no stack template.
  void CreateGood(int goodId, std::function<void(GoodItemGroup*)> callback);
  void OnClickGoodItem(CellPtr cell) const { Invoke(OnClickShelfCell, std::move(cell)); }

 private:
  void Configure(const Attributes& attributes) override;

  void ShowShelves(std::vector<ShelfPtr> shelves);
  Routine CreateCells();
  void AddCell();
  void PlaceCell(int index);
  void RegisterGuides();

  int CellsWanted() const { return static_cast<int>(_shelves.size()) * GoodsShelfData::kCellCount; }
  int CellsMade() const { return static_cast<int>(_cells.size()); }
  int CellsInUse() const { return _create ? 0 : CellsWanted(); }
  template <class Test>
  GoodsShelfCellItem* FirstCell(Test test) const;

  std::string _cellName;
  std::vector<Vec2> _cellPositions;  // within a shelf
  float _shelfWidth = 0;

  std::vector<ShelfPtr> _shelves;
  TemplatePtr _cellTemplate;
  std::vector<GoodsShelfCellItem*> _cells;  // the first shelf's, then the second's
  bool _create = false;
};

}  // namespace market
