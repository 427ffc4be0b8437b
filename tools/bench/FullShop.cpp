/*
 * Brings the game to its fullest state for the trials. Saving works on the managers directly
 * inside a started harness, then writes the game to the given folder, from which a trial can
 * start. Restocking ends that preparation and can be repeated in a running game, while the wait
 * for rush hour presses the button on screen.
 */
#include "bench/FullShop.h"

#include "framework/events/EventManager.h"
#include "model/config/JsonManager.h"
#include "model/flow/DateManager.h"
#include "model/flow/GameManager.h"
#include "model/goals/PKManager.h"
#include "model/goods/DealerManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/shop/ShopManager.h"
#include "model/staff/StaffManager.h"
#include "model/stock/CartManager.h"

namespace market::bench::FullShop {
namespace {

// More than any track has; an upgrade at the top does nothing.
constexpr int kUpgrades = 100;
constexpr int kPeriodsPlayed = 60;

void BuyEverything() {
  ShopManager& shop = ShopManager::Instance();
  StaffManager& staff = StaffManager::Instance();
  for (int step = 0; step < kUpgrades; ++step) {
    shop.UpgradeCapacity();
    shop.UpgradeGoodsShelf();
    shop.UpgradeFreezing();
    shop.UpgradeRefrigerate();
    staff.UpgradeStockingClerkCount();
    staff.UpgradeStockingClerkEfficiency();
    CartManager::Instance().UpgradeCart();
  }
  // One slow cashier, so that there is a queue.
  staff.UpgradeCashierCount();
  for (int id = AIFeature::ShowGoodsCount; id <= AIFeature::ShowPurchaseListGoodInShelf; ++id) shop.OpenAI(id);
}

void WinEveryDealer() {
  DealerManager& dealers = DealerManager::Instance();
  dealers.UpdateDealers();
  for (const DealerPtr& dealer : dealers.DealerDataList()) {
    // The need is asked anew at each level; the step limit ends the loop even if Max never comes.
    for (int step = 0; step < kUpgrades && !dealer->Max; ++step) {
      dealers.AddExp(dealer->Id, static_cast<float>(dealers.GetDealerNextNeed(dealer->Id, dealer->Level)));
    }
  }
}

}  // namespace

void Save(const std::string& dataFolder) {
  Harness game({.dataFolder = dataFolder, .veteran = true});
  game.WaitForStart();
  PlayerDataManager& player = PlayerDataManager::Instance();
  while (!player.LevelMax()) ++player.Data().Level;
  player.AddMoneyByActivity(5'000'000);
  PKManager::Instance().Data().Id = PKManager::kRivalCount + 1;
  for (int period = 0; period < kPeriodsPlayed; ++period) DateManager::Instance().FinishOneCycle();
  BuyEverything();
  WinEveryDealer();
  // Fills to the cells and capacities the shop reports at this moment, so it follows the upgrades.
  Restock();
  GameSaveManager::Instance().SaveGames();
}

void Restock() {
  ShopManager& shop = ShopManager::Instance();
  CartManager& cart = CartManager::Instance();
  const auto& goods = Tables().GoodsList();
  for (const int type : {kNormalShelf, kRefrigeratedShelf, kFrozenShelf}) {
    auto good = goods.begin();
    for (const CellPtr& cell : shop.Data().Cells(type)) {
      do {
        // Steps on before testing, and wraps round: with goods A, B and C all of this type, the
        // cells get B, C, A, B. The table must hold a good for each type that has cells, or the
        // search would not end.
        if (++good == goods.end()) good = goods.begin();
      } while (good->Goods_Pos != type);
      shop.AddGoodToShelf(good->Id, shop.GetGoodCapacity(*good) - cell->Count, cell->GoodsShelfId, cell->PositionId,
                          type);
    }
  }
  for (const Good& good : goods) {
    // Goods already in the cart are passed over, so repeated calls pile up no boxes.
    if (!cart.ExistInCart(good.Id)) cart.AddBoxToCart(good.Id, 1);
  }
  Raise(Events::UpdateShelf);
}

void WaitForRushHour(Harness& game) {
  game.TapWhenReady("Panel_Main/ShopState/Button_Open");
  const GameDate& date = DateManager::Instance().Date();
  game.WaitUntil([&] { return date.CurrentTime > date.TotalTime * 0.6; }, date.TotalTime);
}

}  // namespace market::bench::FullShop
