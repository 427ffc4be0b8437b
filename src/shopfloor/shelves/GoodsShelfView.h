// Binds the shelf units to the shop's shelves, keeps them drawn and routes the taps on their cells.
#pragma once

#include <array>

#include "model/shop/ShopData.h"
#include "shopfloor/shelves/GoodsShelfCtrl.h"

namespace market {

class GoodsShelfCellItem;
class GoodsShelfItem;
class GoodsShelfShadowItem;
class ShelfEffects;

class GoodsShelfView : public UIBase {
 public:
  // The unit in the middle of the screen, and its cell that the replenish button fills next. Either may be nothing.
  struct Replenishment {
    GoodsShelfItem* unit = nullptr;
    GoodsShelfCellItem* cell = nullptr;
  };

  void InitUI() override;

  void SwitchZone(int zoneId);
  // Also redraws the side buttons.
  Replenishment GetReplenishmentItem();
  // Nothing past the last id. Any type that is neither normal nor refrigerated means frozen.
  GoodsShelfItem* GetShelfItem(int id, int type) const;

  // Scrolls to the first locked cell of that shelf type and offers to unlock it.
  void JumpToFirstUnlock(int type);
  static void OfferUnlock(int type);

 private:
  using Units = std::vector<GoodsShelfItem*>;
  using CellSearch = GoodsShelfCellItem* (GoodsShelfItem::*)() const;

  struct SideButton {
    Node* button = nullptr;
    std::string labelPath;
    int dir = 0;
    Job fade{};
  };

  void LateUpdate() override { HideUnseenUnits(); }

  void InitGoodsShelf();
  void RegisterGuides();
  void InitGoodsShelfData();
  void OnCellsCreated();

  void UpdateGoodsShelf();
  void ShowPutonNewGood();
  void ShowUnlock();
  void ShowSideGoodsShelfInfo(SideButton& side);
  void HideUnseenUnits();

  void OnClickShelfCell(CellPtr cell);
  void AddGoodToGoodsShelf(int goodsShelfId, int position);
  void SubGoodFromGoodsShelf(int goodsShelfId, int position);

  int ZoneOf(const GoodsShelfItem& unit) const;
  // Asks the units of one type in the order of their ids.
  GoodsShelfCellItem* FirstCell(int type, CellSearch search) const;
  GoodsShelfItem* CentredUnit() const;
  GoodsShelfCellItem* CellOnView(int goodsShelfId, int position) const;

  GoodsShelfCtrl* _ctrl = nullptr;
  ShelfEffects* _effects = nullptr;
  std::array<Units, GoodsShelfCtrl::kZoneCount> _itemsInZone;  // from left to right, as the shadows are
  std::vector<GoodsShelfShadowItem*> _shadowItems;
  Units _units;  // of all zones, from the front to the back
  std::array<SideButton, 2> _sides;
  int _showZoneId = 1;
};

}  // namespace market
