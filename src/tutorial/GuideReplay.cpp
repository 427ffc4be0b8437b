/*
 * Puts shop, cart and player state back by calling the managers that own it, and keeps no state
 * here. PrepareTrainingShop and PrepareFirstPeriod only pass the work on, while LockFreezers walks
 * the frozen cells itself.
 */
#include "tutorial/GuideReplay.h"

#include "model/flow/DateManager.h"
#include "model/goals/TaskManager.h"
#include "model/goods/GoodManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/player/StaminaManager.h"
#include "model/shop/ShopManager.h"
#include "model/stock/CartManager.h"
#include "tutorial/GuideIds.h"

namespace market::GuideReplay {

void PrepareTrainingShop() {
  PlayerDataManager::Instance().SetGuideData();
  ShopManager::Instance().SetGuideData();
  CartManager::Instance().SetGuideData();
}

void PrepareFirstPeriod() {
  GoodManager::Instance().AddNewGood(GuideIds::kStarterGood);
  DateManager::Instance().ResetDate();
  PlayerDataManager::Instance().ResetPlayerData();
  ShopManager::Instance().ResetGoodsShelf();
  CartManager::Instance().ResetCartData();
  TaskManager::Instance().ResetTask();
  StaminaManager::Instance().ResetStamina();
  PlayerDataManager::Instance().ClearLastCycle();
}

void LockFreezers() {
  ShopManager& shop = ShopManager::Instance();
  for (const CellPtr& cell : shop.Data().Cells(kFrozenShelf)) {
    // The cart is filled first because good and count are read from the cell that SubGoodFromShelf
    // is then given. A cell holding 6 adds 6 to the cart; an empty one adds nothing.
    if (cell->Count > 0) CartManager::Instance().AddGoodToCart(cell->GoodId, cell->Count);
    shop.SubGoodFromShelf(*cell);
  }
  shop.Data().FreezingLevel = GameConfig::ShopFreezingLevel;
  // Called after FreezingLevel is back at its configured value, so that it runs against the new
  // level.
  shop.GetLevelState();
}

}  // namespace market::GuideReplay
