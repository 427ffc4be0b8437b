// The warehouse in which older versions kept their stock. Only an old save has one: at each start the cart takes over
// its goods and inherits its capacity. Every change is saved at once.
#pragma once

#include "model/core/ModelManager.h"
#include "model/core/Track.h"
#include "model/stock/StockData.h"

namespace market {

// Without a record the warehouse reads as empty, with no room and no next level, and changes do nothing.
class WarehouseManager : public ModelManager<WarehouseManager> {
 public:
  void Init();
  void SaveData();

  WarehouseData* Data() const { return Saves().warehouseData.get(); }
  void ClearAll();
  void ResetWarehouseData() { ClearAll(); }
  void SetGuideData();

  int GetCapacity() const { return GetWarehouseInfo().current; }
  int GetBoxCount() const;
  int GetDeliveryBoxCount() const;
  bool JudgeCapacity(int boxCount) const { return GetBoxCount() + boxCount <= GetCapacity(); }
  bool JudgeCapacityToRestock(int boxCount) const { return JudgeCapacity(boxCount + GetDeliveryBoxCount()); }

  StockLinePtr GetGoodData(int goodId) const;
  bool ExistGood(int goodId) const { return GetGoodData(goodId) != nullptr; }
  void AddGoodToWarehouse(int goodId, int boxCount);
  void AddGoodsToWarehouse(const std::vector<WarehouseGoodData>& list);
  void SubGoodFromWarehouse(int goodId, int boxCount);

  DeliveryPtr CreateDeliveryGoods();
  void FinishDelivery(DeliveryPtr delivery);
  void GuideCompleteAllDelivery();

  TrackInfo<> GetWarehouseInfo() const;
  bool LevelMax() const { return GetWarehouseInfo().max; }
  void UpgradeWarehouse();
  float GetWarehouseRent() const;

 private:
  void AddBoxes(int goodId, int boxCount);
  void SaveAndAnnounce();
};

}  // namespace market
