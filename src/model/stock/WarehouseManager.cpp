/*
 * Runs a warehouse whose record may be absent, which is why the methods test Data() before
 * touching it. Goods come and go in whole boxes, and each such change is saved and announced
 * through SaveAndAnnounce. Deliveries do not age here; they stay listed until FinishDelivery turns
 * them into goods.
 */
#include "model/stock/WarehouseManager.h"

#include "framework/events/EventManager.h"
#include "model/core/Lists.h"
#include "model/core/Saving.h"
#include "model/goals/TaskManager.h"
#include "model/player/PlayerDataManager.h"

namespace market {

namespace {

constexpr Track kWarehouse{&SupermarketUpValue::Value_Warehouse, &SupermarketUpValueConsume::Consume_Warehouse};
constexpr int kWarehouseGuideGift = 30;

}  // namespace

void WarehouseManager::Init() {
  Publish();
  // Null stays null here, where the cart would start a new record: a fresh one would hand its
  // capacity to the cart of a shop that never had a warehouse.
  Saves().warehouseData = LoadRecord<WarehouseData>(PrefKeys::WarehouseDataKey);
  if (!Data()) return;
  kWarehouse.RepairLevel("WarehouseData.Level", Data()->Level);
  Data()->RepairLines();
  TaskManager::Instance().SetTask(TaskType::WarehouseCapacity, GetCapacity());
}

void WarehouseManager::SaveData() {
  if (Data()) SaveAndFlush(PrefKeys::WarehouseDataKey, *Data());
}

void WarehouseManager::SaveAndAnnounce() {
  SaveData();
  Raise(Events::RefreshWarehouse);
}

// The level stays, because the cart derives its inherited capacity from it at each start.
void WarehouseManager::ClearAll() {
  if (!Data()) return;
  Data()->GoodList.clear();
  Data()->DeliveryList.clear();
  SaveData();
}

void WarehouseManager::SetGuideData() {
  if (!ExistGood(kGuideGoodId)) AddGoodToWarehouse(kGuideGoodId, 1);
}

// Counts whole boxes only, unlike the cart: 30 pieces at 12 to a box are 2 here and 3 there.
int WarehouseManager::GetBoxCount() const { return Data() ? SumOf(Data()->GoodList, &WarehouseGoodData::BoxCount) : 0; }

int WarehouseManager::GetDeliveryBoxCount() const {
  return Data() ? SumOf(Data()->DeliveryList, &DeliveryData::TotalBoxCount) : 0;
}

StockLinePtr WarehouseManager::GetGoodData(int goodId) const {
  return Data() ? FindBy(Data()->GoodList, &WarehouseGoodData::GoodId, goodId) : nullptr;
}

// Neither saves nor announces, so that a whole list of purchases costs one save and one event.
void WarehouseManager::AddBoxes(int goodId, int boxCount) {
  if (Data()) FindOrAdd(Data()->GoodList, &WarehouseGoodData::GoodId, goodId).AddBox(boxCount);
}

void WarehouseManager::AddGoodToWarehouse(int goodId, int boxCount) {
  AddBoxes(goodId, boxCount);
  SaveAndAnnounce();
}

void WarehouseManager::AddGoodsToWarehouse(const std::vector<WarehouseGoodData>& list) {
  for (const WarehouseGoodData& purchase : list) AddBoxes(purchase.GoodId, purchase.BoxCount());
  SaveAndAnnounce();
}

void WarehouseManager::SubGoodFromWarehouse(int goodId, int boxCount) {
  if (const StockLinePtr line = GetGoodData(goodId); line && line->BoxCount() >= boxCount) {
    line->SubBox(boxCount);
    // A line stays only while it holds a whole box: 14 pieces less a box of 12 leave 2, and the
    // line goes.
    if (line->BoxCount() == 0) std::erase(Data()->GoodList, line);
  }
  SaveAndAnnounce();
}

// Without a record the caller still gets a delivery to fill in, but it is listed nowhere and
// FinishDelivery will ignore it.
DeliveryPtr WarehouseManager::CreateDeliveryGoods() {
  const DeliveryPtr delivery = DeliveryData::Create();
  if (Data()) Data()->DeliveryList.push_back(delivery);
  return delivery;
}

void WarehouseManager::FinishDelivery(DeliveryPtr delivery) {
  if (Data() && std::erase(Data()->DeliveryList, delivery) > 0) AddGoodsToWarehouse(delivery->PurchaseList);
}

void WarehouseManager::GuideCompleteAllDelivery() {
  if (!Data()) return;
  // Setting CurrentTime is enough, as nothing in this class reckons from StartTime.
  for (const DeliveryPtr& delivery : Data()->DeliveryList) delivery->CurrentTime = delivery->TotalTime;
  PlayerDataManager::Instance().AddMoneyByActivity(kWarehouseGuideGift);
}

TrackInfo<> WarehouseManager::GetWarehouseInfo() const {
  // Without a record the track counts as finished, so LevelMax holds and no upgrade is on offer.
  return Data() ? kWarehouse.Info(Data()->Level) : TrackInfo<>{.max = true};
}

// The cart read its inherited capacity in its own Init, so a higher level here reaches it only at
// the next start.
void WarehouseManager::UpgradeWarehouse() {
  if (!Data() || !kWarehouse.Advance(Data()->Level)) return;
  SaveData();
  TaskManager::Instance().SetTask(TaskType::WarehouseCapacity, GetCapacity());
}

float WarehouseManager::GetWarehouseRent() const {
  return Data() ? static_cast<float>(RunningCost(&SupermarketExpenses::Expenses_Warehouse, Data()->Level)) : 0;
}

REGISTER_COMPONENT(WarehouseManager);

}  // namespace market
