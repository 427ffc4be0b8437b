/*
 * Keeps the cart's lines of goods and the deliveries that refill them, and measures both against a
 * capacity in boxes. Init loads and repairs the record, then empties the old warehouse into it, so
 * the capacity it reports already includes the inherited part. After that, Update ages the
 * deliveries once a second and raises an event for each due one. FinishDelivery is what unloads
 * one onto the lines. Most changes here wait for the autosave; the takeover and MoveBox, which
 * touch two records, save at once.
 */
#include "model/stock/CartManager.h"

#include "engine/core/Clock.h"
#include "framework/events/EventManager.h"
#include "framework/save/GameSaveManager.h"
#include "model/core/Lists.h"
#include "model/core/Saving.h"
#include "model/goals/TaskManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/stock/WarehouseManager.h"

namespace market {

namespace {

constexpr float kDeliveryStep = 1;
constexpr int kGuideGift = 250;

// A row without capacity ends the track just as a missing row does. Loading and GetCartInfo share
// this test, so they agree on which levels exist.
bool HasLevel(int level) {
  const NewWheelbarrow* row = Tables().GetNewWheelbarrow(level);
  return row && row->Capacity > 0;
}

}  // namespace

void CartManager::Init() {
  Publish();
  LoadData();
  TakeOverWarehouse();
  ReportCapacityToTasks();
}

void CartManager::LoadData() {
  Saves().cartData = LoadOrNew<CartData>(PrefKeys::CartDataKey);
  // GetCapacity and GetCartRent look the row up with Require, so the level must be repaired before
  // either runs.
  Repair::Level("CartData.Level", Data().Level, HasLevel);
  Data().RepairLines();
  JoinAutosave();
}

void CartManager::SaveData() { SaveAndFlush(PrefKeys::CartDataKey, Data()); }

void CartManager::TakeOverWarehouse() {
  WarehouseManager& warehouse = WarehouseManager::Instance();
  const WarehouseData* old = warehouse.Data();
  if (!old) return;
  // The cart's record does not hold this number. It is worked out again at each start from the
  // warehouse's level, which ClearAll leaves alone.
  _cartDefaultCapacity = warehouse.GetCapacity();
  Data().DeliveryList.insert(Data().DeliveryList.end(), old->DeliveryList.begin(), old->DeliveryList.end());
  for (auto line = old->GoodList.rbegin(); line != old->GoodList.rend(); ++line) {
    // Only whole boxes come over: with 12 pieces to a box, a line of 30 adds 24.
    if ((*line)->BoxCount() > 0) AddBoxToCart((*line)->GoodId, (*line)->BoxCount());
  }
  warehouse.ClearAll();
  SaveData();  // in the same transaction, or a kill would lose the goods
}

// The inherited capacity stays too, and nothing is saved here.
void CartManager::ResetCartData() {
  Data().GoodList.clear();
  Data().DeliveryList.clear();
}

int CartManager::GetCapacity() const {
  return _cartDefaultCapacity + Tables().Require<NewWheelbarrow>(Data().Level).Capacity;
}

// Goods never share a box: at 12 to a box, 13 pieces of one good and 5 of another take 2 + 1 = 3
// boxes.
int CartManager::GetBoxCount() const { return SumOf(Data().GoodList, &CartGoodData::OccupiedBoxes); }

int CartManager::GetDeliveryBoxCount() const { return SumOf(Data().DeliveryList, &DeliveryData::TotalBoxCount); }

// Swaps the line's present boxes for those it would need, so pieces that fill a started box cost
// no room. With 12 to a box and all 10 boxes taken, a line of 20 can grow by 4 (10 - 2 + 2 = 10)
// but not by 5 (10 - 2 + 3 = 11).
bool CartManager::JudgeIsAdd(int goodId, int goodCount) const {
  const CartLinePtr line = GetGoodData(goodId);
  const WarehouseGoodData before{goodId, line ? line->GoodCount : 0}, after{goodId, before.GoodCount + goodCount};
  return GetBoxCount() - before.OccupiedBoxes() + after.OccupiedBoxes() <= GetCapacity();
}

CartLinePtr CartManager::GetGoodData(int goodId) const {
  return FindBy(Data().GoodList, &CartGoodData::GoodId, goodId);
}

// Creates a missing line, so queries use GetGoodData instead and leave no empty lines behind.
CartGoodData& CartManager::LineOf(int goodId) { return FindOrAdd(Data().GoodList, &CartGoodData::GoodId, goodId); }

bool CartManager::ExistInCart(int goodId) const {
  const CartLinePtr line = GetGoodData(goodId);
  return line && line->GoodCount > 0;
}

bool CartManager::ExistNotlistInCart(int pos) const {
  return std::ranges::any_of(
      Data().GoodList, [&](const CartLinePtr& line) { return line->Good()->Goods_Pos == pos && !line->ShelfGood(); });
}

void CartManager::AddGoodToCart(int goodId, int goodCount) { LineOf(goodId).GoodCount += goodCount; }

void CartManager::AddBoxToCart(int goodId, int boxCount) {
  AddGoodToCart(goodId, boxCount * Tables().Require<Good>(goodId).Goods_ChestNum);
}

void CartManager::AddGoodsToCart(const std::vector<WarehouseGoodData>& list) {
  for (const WarehouseGoodData& purchase : list) {
    AddBoxToCart(purchase.GoodId, purchase.BoxCount());
    // The latest price replaces the old one for the whole line, earlier pieces included.
    LineOf(purchase.GoodId).BuyPrice = purchase.BuyPrice;
  }
  Raise(Events::RefreshWarehouse);
}

void CartManager::SubGoodFromCart(int goodId, int goodCount) {
  const CartLinePtr line = GetGoodData(goodId);
  if (!line || line->GoodCount < goodCount) return;
  line->GoodCount -= goodCount;
  // An emptied line goes, and its BuyPrice with it. The local pointer keeps the line alive during
  // the erase.
  if (line->GoodCount == 0) std::erase(Data().GoodList, line);
}

void CartManager::SubBoxFromCart(int goodId, int boxCount) {
  if (const CartLinePtr line = GetGoodData(goodId)) SubGoodFromCart(goodId, boxCount * line->PiecesInBox());
}

bool CartManager::MoveBox(int goodId, StockRoom to) {
  WarehouseManager& warehouse = WarehouseManager::Instance();
  const StockLinePtr from = to == StockRoom::Cart ? warehouse.GetGoodData(goodId) : GetGoodData(goodId);
  // Tested before anything moves, because SubGoodFromWarehouse takes nothing from a line that is
  // too short, and the cart would still gain its box.
  if (!from || from->BoxCount() <= 0) return false;
  if (to == StockRoom::Cart) {
    warehouse.SubGoodFromWarehouse(goodId, 1);
    AddBoxToCart(goodId, 1);
  } else {
    warehouse.AddGoodToWarehouse(goodId, 1);
    SubBoxFromCart(goodId, 1);
  }
  // The warehouse has saved itself. Left to the autosave, the cart would after a kill still hold a box that went to
  // the warehouse, which the next start hands to the cart again, or lack one that came out of it. Saving the cart by
  // itself would not do: the shelves may have taken pieces from it since the last autosave.
  GameSaveManager::Instance().SaveGames();
  return true;
}

// The list shares the returned pointer, so what the caller fills in reaches the record. TotalTime
// must be set before the next step of Update, since a delivery with 0 is due at once.
DeliveryPtr CartManager::CreateDeliveryGoods() {
  const DeliveryPtr delivery = Data().DeliveryList.emplace_back(DeliveryData::Create());
  delivery->StartTime = DateTime::Now();
  return delivery;
}

void CartManager::FinishDelivery(DeliveryPtr delivery) {
  // The erase is also the guard: a delivery announced or finished twice is no longer listed and
  // unloads nothing. Taking the pointer by value keeps the delivery alive for the lines below.
  if (std::erase(Data().DeliveryList, delivery) == 0) return;
  AddGoodsToCart(delivery->PurchaseList);
  Raise(Events::UpdateShelf);
}

void CartManager::GuideCompleteAllDelivery() {
  for (const DeliveryPtr& delivery : Data().DeliveryList) {
    // Update reckons from StartTime, so moving it back is what makes the delivery due at the next
    // step. Nothing is unloaded here.
    delivery->StartTime = DateTime::Now().AddSeconds(-delivery->TotalTime);
    delivery->CurrentTime = delivery->TotalTime;
  }
  PlayerDataManager::Instance().AddMoneyByActivity(kGuideGift);
}

void CartManager::Update() {
  if (!Exists() || Data().DeliveryList.empty()) return;
  _timer += Clock::Delta();
  if (_timer <= kDeliveryStep) return;
  // Subtracting keeps the remainder, so 1.02 carries 0.02 into the next step. As the timer starts
  // at 1, the first delivery is looked at without a second's wait.
  _timer -= kDeliveryStep;
  // By index on purpose: a listener takes a due delivery out, and the one behind it then arrives a step later.
  for (std::size_t i = 0; i < Data().DeliveryList.size(); ++i) {
    // A copy of the pointer, because a listener may take the delivery out of the list during
    // Raise.
    const DeliveryPtr delivery = Data().DeliveryList[i];
    auto elapsed = static_cast<float>(DateTime::Now() - delivery->StartTime);
    // A clock that was set back leaves the truck where it was, not stopped until the clock has caught up.
    if (elapsed < delivery->CurrentTime) {
      // With 40 seconds done and the clock set back an hour, the start becomes 40 seconds ago and
      // the count goes on from 40.
      delivery->StartTime = DateTime::Now().AddSeconds(-delivery->CurrentTime);
      elapsed = delivery->CurrentTime;
    }
    delivery->CurrentTime = std::min(elapsed, delivery->TotalTime);
    if (elapsed >= delivery->TotalTime) Raise(Events::CompleteDeliveryData, delivery);
  }
  Raise(Events::UpdateDeliveryData);
}

// Both capacities include the inherited part: with 20 inherited and rows of 30 and 40, current is
// 50 and next is 60. Past the last row, need and next are 0.
TrackInfo<> CartManager::GetCartInfo() const {
  const int level = Data().Level;
  const NewWheelbarrow* next = Tables().GetNewWheelbarrow(level + 1);
  return {.level = level,
          .max = !HasLevel(level + 1),
          .need = next ? static_cast<float>(next->Consume) : 0,
          .current = GetCapacity(),
          .next = next ? _cartDefaultCapacity + next->Capacity : 0};
}

void CartManager::UpgradeCart() {
  if (LevelMax()) return;
  ++Data().Level;
  Raise(Events::UpdateCart);
  ReportCapacityToTasks();
}

float CartManager::GetCartRent() const {
  return static_cast<float>(Tables().Require<NewWheelbarrow>(Data().Level).Expenses);
}

// Sends the total and not the gain, so it has to run again after each change of level.
void CartManager::ReportCapacityToTasks() const {
  TaskManager::Instance().SetTask(TaskType::CartCapacity, GetCapacity());
}

REGISTER_COMPONENT(CartManager);

}  // namespace market
