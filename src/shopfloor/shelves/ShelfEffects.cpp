/*
 * Plays pooled effects over shelf cells. A piece put on or taken off gets a rising effect at its
 * cell; a taken piece can also fly to a basket beside the unit. That flight has two stages:
 * CreateFlyToBasket places the basket, and the callback of its animation starts CreateFlyItem,
 * which ends by deactivating both nodes.
 */
#include "shopfloor/shelves/ShelfEffects.h"

#include "engine/core/Random.h"
#include "framework/scene/AnimLifecycleEvent.h"
#include "model/goods/GoodManager.h"
#include "shopfloor/shelves/GoodItemGroup.h"
#include "shopfloor/shelves/GoodsShelfCellItem.h"
#include "shopfloor/shelves/GoodsShelfItem.h"

namespace market {
namespace {

constexpr float kWorldUnit = 128;
// From the middle of a unit to its baskets.
constexpr float kSingleReach = 1.375f * kWorldUnit, kDoubleReach = 2.1041667f * kWorldUnit;
constexpr float kFlyTime = 1, kFadeTime = 1;

Node& TakeAt(EffectPool& pool, Vec2 canvasPosition) {
  Node& effect = pool.TakeNode();
  effect.SetCanvasPosition(canvasPosition);
  // A reused node may still have the opacity 0 that the fades in CreateFlyItem left on it.
  effect.SetOpacity(1);
  return effect;
}

}  // namespace

REGISTER_COMPONENT(ShelfEffects);

void ShelfEffects::InitUI() {
  _goodAddPool = EffectPool(Find("FlyContent/GoodAdd"));
  _goodSubPool = EffectPool(Find("FlyContent/GoodSub"));
  _goodFlyPool = EffectPool(Find("FlyContent/FlyItem"));
  _basketLeftPool = EffectPool(Find("BasketContent/BasketLeft"));
  _basketRightPool = EffectPool(Find("BasketContent/BasketRight"));
}

void ShelfEffects::CreateGoodAdd(const GoodsShelfCellItem& cell) {
  const Vec2 scatter{Random::Range(-0.3f, 0.3f), Random::Range(0.0f, 0.2f)};
  TakeAt(_goodAddPool, cell.node().CanvasPosition() + scatter * kWorldUnit).Get<AnimLifecycleEvent>()->Play("Rise");
}

void ShelfEffects::CreateGoodSub(const GoodsShelfCellItem& cell) {
  const Vec2 scatter{Random::Range(-0.2f, 0.2f), 0};
  TakeAt(_goodSubPool, cell.node().CanvasPosition() + scatter * kWorldUnit).Get<AnimLifecycleEvent>()->Play("Rise");
}

void ShelfEffects::CreateFlyToBasket(const GoodsShelfItem& unit, const GoodsShelfCellItem& cell) {
  const bool left = Random::Value() < 0.5f;
  // Gives 1.375 × 128 = 176 for a single unit and about 269 for a double one.
  const float reach = unit.Single() ? kSingleReach : kDoubleReach;
  const Vec2 from = cell.node().CanvasPosition();
  Node& basket = TakeAt(left ? _basketLeftPool : _basketRightPool,
                        {unit.node().CanvasPosition().x + (left ? -reach : reach), from.y});
  // The good's id and the start point are copied now, because the cell may hold something else by
  // the time the callback runs.
  basket.Get<AnimLifecycleEvent>()->Play(
      "Reach", Guard([this, goodId = cell.Data()->GoodId, from, &basket] { CreateFlyItem(goodId, from, basket); }));
}

void ShelfEffects::CreateFlyItem(int goodId, Vec2 from, Node& basket) {
  Node& piece = TakeAt(_goodFlyPool, from);
  piece.Get<FlyGoodItem>()->GoodIcon().SetSprite(GoodManager::Instance().LoadIcon(goodId));
  // Only x moves, since the basket was placed at the cell's height. The piece travels for one
  // second, then both fade together for another.
  Play(Sequence()
           .Append(MoveXTo(piece, basket.Position().x, kFlyTime))
           .Append(FadeTo(piece, 0, kFadeTime))
           .Join(FadeTo(basket, 0, kFadeTime))
           .Then([&piece, &basket] {
             piece.SetActive(false);
             basket.SetActive(false);
           }));
}

}  // namespace market
