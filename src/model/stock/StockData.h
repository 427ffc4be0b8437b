// Stock that is not on a shelf: lines of goods, deliveries, and the records of the cart and the old warehouse.
// Lines count pieces; capacities and deliveries count boxes.
#pragma once

#include "framework/save/DateTimeData.h"
#include "model/config/GameConfig.h"
#include "model/config/GoodRows.h"

namespace market {

struct GoodsShelfCellData;

struct WarehouseGoodData {
  int GoodId = 0;
  int GoodCount = 0;
  float BuyPrice = 0;  // of one piece

  const market::Good* Good() const;
  // Whole boxes only.
  int BoxCount() const { return GoodCount / PiecesInBox(); }
  // A started box counts as one.
  int OccupiedBoxes() const { return (GoodCount + PiecesInBox() - 1) / PiecesInBox(); }
  void SetBoxCount(int boxCount) { GoodCount = boxCount * PiecesInBox(); }
  void AddBox(int boxCount) { GoodCount += boxCount * PiecesInBox(); }
  void SubBox(int boxCount) { AddBox(-boxCount); }
  int PiecesInBox() const;
  // The cell on which the good stands, or nothing. The same one for as long as it carries the good.
  std::shared_ptr<GoodsShelfCellData> ShelfGood() const;

  void Fields(Archive& a) { a("GoodId", GoodId)("GoodCount", GoodCount)("BuyPrice", BuyPrice); }

  mutable std::weak_ptr<GoodsShelfCellData> shelfGood{};
};

using StockLinePtr = std::shared_ptr<WarehouseGoodData>;

struct CartGoodData : WarehouseGoodData {
  // The old warehouse's line of the same good, or nothing.
  StockLinePtr WarehouseGood() const;
};

using CartLinePtr = std::shared_ptr<CartGoodData>;

struct DeliveryData {
  std::string DeliveryId;  // not unique
  float TotalTime = 0;
  float CurrentTime = 0;  // seconds since StartTime at the last step
  DateTimeData StartTime;
  int TotalBoxCount = 0;
  std::vector<WarehouseGoodData> PurchaseList;

  // Empty but for its id.
  static std::shared_ptr<DeliveryData> Create();

  void Fields(Archive& a) {
    a("DeliveryId", DeliveryId)("TotalTime", TotalTime)("CurrentTime", CurrentTime)("StartTime", StartTime);
    a("TotalBoxCount", TotalBoxCount)("PurchaseList", PurchaseList);
  }
};

using DeliveryPtr = std::shared_ptr<DeliveryData>;

struct CartData {
  int Level = GameConfig::CartLevel;
  std::vector<CartLinePtr> GoodList;
  std::vector<DeliveryPtr> DeliveryList;

  // Drops the lines that name an unknown good, and brings the counts into range.
  void RepairLines();

  void Fields(Archive& a) { a("Level", Level)("GoodList", GoodList)("DeliveryList", DeliveryList); }
};

struct WarehouseData {
  int Level = GameConfig::WarehouseLevel;
  bool IsMax = false;
  std::vector<StockLinePtr> GoodList;
  std::vector<DeliveryPtr> DeliveryList;

  void RepairLines();

  void Fields(Archive& a) { a("Level", Level)("IsMax", IsMax)("GoodList", GoodList)("DeliveryList", DeliveryList); }
};

}  // namespace market
