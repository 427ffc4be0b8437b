/*
 * Plays the game in place of a person, calling the managers that the screens would call and
 * leaving the choices to ShopPolicy. PlayPeriod runs Prepare, KeepShop and Settle in that order,
 * and each fills its part of the shared _report. Actions cost time through Spend, which runs
 * frames, so customers, staff and deliveries move on while the player is busy. Deliveries and
 * picks come back as events, heard by the listeners set up in the constructor.
 */
#include "model/SimulatedPlayer.h"

#include "engine/core/Clock.h"
#include "model/goods/Progression.h"

namespace market {

namespace {

using ShopPolicy::Upgrade;

// A slow phone's frame, which makes a long campaign quick to run.
constexpr double kFrame = 1.0 / 15;

// How long things take a person, in seconds.
constexpr double kServe = 6, kTap = 0.7, kPlace = 4, kBuy = 4, kOrder = 6, kOrderLine = 0.5, kSettlement = 25;

constexpr int kOrdersBeforeOpening = 2;

// Takes no money; BuyUpgrades pays the offer's price first.
void Apply(const ShopPolicy::Offer& offer) {
  ShopManager& shop = ShopManager::Instance();
  StaffManager& staff = StaffManager::Instance();
  switch (offer.upgrade) {
    case Upgrade::Profit: return shop.UpgradeProfit();
    case Upgrade::Cart: return CartManager::Instance().UpgradeCart();
    case Upgrade::Shelf: return shop.UpgradeGoodsShelf();
    case Upgrade::Replenishment: return shop.UpgradeReplenishment();
    case Upgrade::Refrigerate: return shop.UpgradeRefrigerate();
    case Upgrade::Freezing: return shop.UpgradeFreezing();
    case Upgrade::Capacity: return shop.UpgradeCapacity();
    case Upgrade::Cashier: return staff.UpgradeCashierCount();
    case Upgrade::CashierSpeed: return staff.UpgradeCashierEfficiency();
    case Upgrade::Clerk: return staff.UpgradeStockingClerkCount();
    case Upgrade::ClerkSpeed: return staff.UpgradeStockingClerkEfficiency();
    case Upgrade::Feature: return shop.OpenAI(offer.featureId);
  }
}

// Adds before it subtracts and checks neither side. The caller must pick a cell that accepts the
// good and a good that is in the cart: a refused piece is merely logged by AddGoodToShelf, yet
// would still leave the cart.
void MoveOnePiece(const GoodsShelfCellData& cell, int goodId) {
  ShopManager::Instance().AddGoodToShelf(goodId, 1, cell.GoodsShelfId, cell.PositionId, cell.GoodsShelfType);
  CartManager::Instance().SubGoodFromCart(goodId, 1);
}

// The brackets are highest levels in rising order, and lower_bound finds the first that is not
// below the player's. With tops of 5 and 10, level 5 gets the first entry and level 6 the second.
// A level above the last top makes at() throw if both lists are equally long.
int PointsGranted(std::string_view brackets, std::string_view points) {
  const std::vector<int> tops = Tables().GetCommonInts(brackets);
  const auto bracket = std::ranges::lower_bound(tops, PlayerDataManager::Instance().Data().Level);
  return Tables().GetCommonInts(points).at(bracket - tops.begin());
}

template <class Manager>
void GivePoints(Manager& manager, const std::vector<int>& ids) {
  // Spends one point per entry, at the worth the player's level gives it. The points must have
  // been granted before, as Settle does.
  for (const int id : ids) {
    manager.AddExp(id, ExpPerPoint(PlayerDataManager::Instance().Data().Level));
    manager.UseUpgradePoint(1);
  }
}

}  // namespace

// Both listeners fire from within Spend or a manager's call. Without the first, a delivery would
// never be unpacked and Prepare would wait for ever on DeliveryList.
SimulatedPlayer::SimulatedPlayer(FakeScreens& screens, std::function<void(double)> frame, bool upgrades)
    : _screens(screens), _frame(std::move(frame)), _upgrades(upgrades) {
  EventManager& events = EventManager::Instance();
  events.AddEventListener(Events::CompleteDeliveryData, this,
                          [](DeliveryPtr delivery) { CartManager::Instance().FinishDelivery(delivery); });
  events.AddEventListener(Events::SubGoodFromGoodsShelf, this, [this] { ++_picksServed; });
}

PeriodReport SimulatedPlayer::PlayPeriod() {
  const double start = Clock::Now();
  // Builds a new report, so that a rival or a win from the last period does not linger. The level
  // is the one held before any rewards.
  _report = {.period = DateManager::Instance().GetPeriods(), .level = PlayerDataManager::Instance().Data().Level};
  Prepare();
  KeepShop();
  Settle();
  _report.seconds = Clock::Now() - start;
  return _report;
}

void SimulatedPlayer::Spend(double seconds) {
  // The frame callback has to advance Clock, or this never ends. Time is rounded up to whole
  // frames: 0.7 seconds take 11 frames of 1/15.
  for (const double end = Clock::Now() + seconds; Clock::Now() < end;) _frame(kFrame);
}

void SimulatedPlayer::Prepare() {
  CollectRewards();
  // Read after the rewards and before the upgrades, so it shows what the player could have spent.
  _report.spare = ShopPolicy::SpareMoney();
  if (_upgrades) BuyUpgrades();
  // Stops early when there is nothing to order. Each delivery is awaited and shelved before the
  // next order, so that the policy decides on the new stock. The shelving is repeated after the
  // loop because its body may not have run at all.
  for (int orders = 0; orders < kOrdersBeforeOpening && Order(); ++orders) {
    while (!CartManager::Instance().Data().DeliveryList.empty()) Spend(1);
    while (Place() || Replenish()) continue;
  }
  while (Place() || Replenish()) continue;
  _report.goodsUnlocked = static_cast<int>(GoodManager::Instance().GetUnlockGoods().size());
  _report.goodsWithoutCell = _report.goodsUnlocked - static_cast<int>(ShopPolicy::Assortment().size());
}

void SimulatedPlayer::KeepShop() {
  // Copies the list before opening, since customers leave InShopList during the day while their
  // records are needed for the sum at the end.
  const std::vector<CustomerPtr> visitors = CustomerManager::Instance().InShopList();
  _picksServed = 0;
  GameManager::Instance().OpenShop();
  while (GameManager::Instance().IsOpening()) {
    // Serving comes before replenishing, and the player idles for a second when neither is
    // possible. Customers still in the queue at closing are served after the loop.
    if (!Serve() && !Replenish()) Spend(1);
  }
  while (Serve()) continue;
  _report.picksServed = 1.0 * _picksServed / SumOf(visitors, &CustomerData::BuyedCount);
}

void SimulatedPlayer::Settle() {
  PKManager& battles = PKManager::Instance();
  DealerManager& dealers = DealerManager::Instance();
  GoodManager& goods = GoodManager::Instance();
  const PlayerData& player = PlayerDataManager::Instance().Data();

  // Rewards come first, so that the income, money and task noted below include them.
  CollectRewards();
  _report.income = player.IncomeForACycle;
  _report.money = player.Money;
  _report.task = TaskManager::Instance().Data().CurrentId;
  if (battles.IsPK()) {
    // Rival and score are noted before GetPKResult is asked. The win counts only with a rival
    // noted, so a period without a battle is not reported as won.
    _report.rival = battles.Data().Id;
    _report.score = battles.Data().PlayerProgress;
  }
  dealers.UnLockGuideDealer();
  _report.won = battles.GetPKResult().pkResult && _report.rival != 0;

  dealers.SetUpgradePoint(PointsGranted("DealerFavorability_Paragraph", "DealerFavorability_Point"));
  goods.SetUpgradePoint(PointsGranted("GoodsPricLevele_Paragraph", "GoodsPriceLevel_Point"));
  RankManager::Instance().SetRankData(player.IncomeForACycle);
  GameManager::Instance().SettleComplete();
  GivePoints(dealers, ShopPolicy::DealersToFavour());
  GivePoints(goods, ShopPolicy::TypesToRaise());
  Spend(kSettlement);
  GameManager::Instance().OverACycle();
  // Takes the callback out before running it, so that one set during the call is kept and the old
  // one cannot run twice. OverACycle must have led to a callback by now.
  std::exchange(_screens.onContinue, {})();
}

void SimulatedPlayer::CollectRewards() {
  TaskManager& tasks = TaskManager::Instance();
  // Asks for the current task afresh each time, as the next one may already be complete.
  for (; tasks.GetCurrentTask().complete; Spend(kTap)) tasks.GetTaskReward();
}

void SimulatedPlayer::BuyUpgrades() {
  while (const auto offer = ShopPolicy::NextPurchase()) {
    // A failed ASSERT leaves this function alone, not the period, and requires it to return void.
    // Paying comes before Apply, and rewards are collected before the next offer is chosen because
    // they may pay for it.
    ASSERT_TRUE(PlayerDataManager::Instance().CostMoneyByUpgrade(offer->price));
    Apply(*offer);
    ++_report.upgradesBought;
    Spend(kBuy);
    CollectRewards();
  }
}

bool SimulatedPlayer::Order() {
  const auto order = ShopPolicy::NextOrder();
  if (order.empty()) return false;
  // Four lines take 6 + 4 * 0.5 = 8 seconds, spent before the order is paid for.
  Spend(kOrder + kOrderLine * static_cast<double>(order.size()));
  EXPECT_TRUE(PlayerDataManager::Instance().CostMoney(SumOf(order, &ShopPolicy::OrderLine::Price)));
  DeliveryData& delivery = *CartManager::Instance().CreateDeliveryGoods();
  for (const auto& [good, boxes] : order)
    delivery.PurchaseList.push_back({good->Id, boxes * good->Goods_ChestNum, good->Goods_Cost});
  delivery.TotalBoxCount = SumOf(order, &ShopPolicy::OrderLine::boxes);
  // The time grows with the number of boxes up to a fixed maximum. Quantities above are in pieces,
  // while this counts boxes.
  delivery.TotalTime = static_cast<float>(std::min(delivery.TotalBoxCount * Tables().GetCommonInt("OneBoxDeliveryTime"),
                                                   Tables().GetCommonInt("DeliveryMaxTime")));
  return true;
}

bool SimulatedPlayer::Place() {
  const auto placement = ShopPolicy::NextPlacement();
  if (!placement) return false;
  // The cell must be cleared first, as AddGoodToShelf refuses a good that differs from the one
  // there. One piece is enough to assign the cell; Replenish brings the rest.
  ShopManager::Instance().SubGoodFromShelf(*placement->cell);
  MoveOnePiece(*placement->cell, placement->goodId);
  Spend(kPlace);
  return true;
}

bool SimulatedPlayer::Replenish() {
  if (StaminaManager::Instance().CurrentStamina() == 0) return false;
  const ShelfPtr shelf = ShopPolicy::NextShelfToReplenish();
  // Stamina is taken last, so none is lost when no shelf needs goods. One point covers a whole
  // tap, which moves several pieces but stops when the shelf has no further target.
  if (!shelf || !StaminaManager::Instance().ConsumeStamina(1)) return false;
  for (int moved = 0; moved < ShopManager::Instance().GetReplenishmentCount(); ++moved) {
    const CellPtr cell = ShopPolicy::ReplenishTarget(*shelf);
    if (!cell) break;
    MoveOnePiece(*cell, cell->GoodId);
    TaskManager::Instance().AddTask(TaskType::Replenishment, 1);
  }
  ++_report.taps;
  Spend(kTap);
  return true;
}

bool SimulatedPlayer::Serve() {
  CustomerManager& customers = CustomerManager::Instance();
  if (customers.SettledList().empty()) return false;
  const CustomerPtr customer = customers.SettledList().front();
  // Marks the customer before time passes, because cashiers leave one who is settling alone;
  // otherwise the same customer could be served twice. The local pointer keeps the record alive
  // until the sale is booked.
  customer->State = CustomerState::Settling;
  Spend(kServe);
  customers.BookSale(customer->Bill());
  customers.RemoveSettle(customer);
  ++_report.servedByHand;
  return true;
}

}  // namespace market
