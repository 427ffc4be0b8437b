// What plays on a cell when a piece is put on it or a customer takes one.
#pragma once

#include "framework/pool/EffectPool.h"
#include "framework/ui/UIBase.h"

namespace market {

class GoodsShelfCellItem;
class GoodsShelfItem;

class ShelfEffects : public UIBase {
 public:
  void InitUI() override;

  void CreateGoodAdd(const GoodsShelfCellItem& cell);
  void CreateGoodSub(const GoodsShelfCellItem& cell);
  // A basket is held up at one side of the unit, and the piece flies into it.
  void CreateFlyToBasket(const GoodsShelfItem& unit, const GoodsShelfCellItem& cell);

 private:
  void CreateFlyItem(int goodId, Vec2 from, Node& basket);

  EffectPool _goodAddPool, _goodSubPool, _basketLeftPool, _basketRightPool, _goodFlyPool;
};

}  // namespace market
