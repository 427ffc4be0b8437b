// The sales floor as it is saved: shelves, their cells, the upgrade levels and the assistant features.
#pragma once

#include "framework/collections/SerializationDictionary.h"
#include "model/config/GameConfig.h"
#include "model/config/GoodRows.h"
#include "model/config/UpgradeRows.h"

namespace market {

// Zones 1 and 2 hold the normal shelves.
inline constexpr int kColdZone = 3;

struct GoodsShelfCellData {
  int GoodsShelfId = 0;
  int PositionId = 0;
  int GoodsShelfType = 0;
  bool Lock = false;
  int GoodId = 0;
  int Count = 0;
  double Price = 0;
  int Capacity = 0;

  bool IsEmpty() const { return GoodId <= 0; }
  // Nothing for an empty cell.
  const market::Good* Good() const;
  void Remove() { *this = {GoodsShelfId, PositionId, GoodsShelfType, Lock}; }

  void Fields(Archive& a) {
    a("GoodsShelfId", GoodsShelfId)("PositionId", PositionId)("GoodsShelfType", GoodsShelfType)("Lock", Lock);
    a("GoodId", GoodId)("Count", Count)("Price", Price)("Capacity", Capacity);
  }
};

using CellPtr = std::shared_ptr<GoodsShelfCellData>;

struct GoodsShelfData {
  static constexpr int kCellCount = 6;

  GoodsShelfData() = default;
  // With six empty cells, locked if it is a cold shelf.
  GoodsShelfData(int id, int zoneId, int type);

  int GoodsShelfId = 0;
  int ZoneId = 0;
  int GoodsShelfType = kNormalShelf;
  std::vector<CellPtr> GoodsList;

  void Fields(Archive& a) {
    a("GoodsShelfId", GoodsShelfId)("ZoneId", ZoneId)("GoodsShelfType", GoodsShelfType)("GoodsList", GoodsList);
  }
};

using ShelfPtr = std::shared_ptr<GoodsShelfData>;

// The ids of the assistant features.
namespace AIFeature {
enum : int {
  ShowGoodsCount = 1,
  ShowGoodsProportion,
  ShowZoneProportion,
  ShowGoodsShelfProportion,
  ShowPurchaseListGoodInWarehouse,
  ShowPurchaseListGoodInShelf,
  AutoPay_CreditCard,
  AutoPay_Watch,
  AutoPay_Phone,
  AutoPay_Cash,
};
}  // namespace AIFeature

struct AIData {
  int Id = 0;
  bool Open = false;  // bought
  int UseState = 1;   // 1 while switched on

  const AiFunction* AI() const;

  void Fields(Archive& a) { a("Id", Id)("Open", Open)("UseState", UseState); }
};

struct ShopData {
  ShopData() { ResetShelves(); }

  int CapacityLevel = GameConfig::ShopCapacityLevel;
  int GoodsShelfLevel = GameConfig::ShopGoodsShelfLevel;
  int FreezingLevel = GameConfig::ShopFreezingLevel;
  int RefrigerateLevel = GameConfig::ShopRefrigerateLevel;
  int ProfitLevel = GameConfig::ShopProfitLevel;
  int ReplenishmentLevel = 0;
  // Which features were bought. These only seed an empty AIDict.
  bool ShowGoodsCount = false;
  bool ShowGoodsProportion = false;
  bool ShowZoneProportion = false;
  bool ShowGoodsShelfProportion = false;
  bool ShowPurchaseListGoodInWarehouse = false;
  bool ShowPurchaseListGoodInShelf = false;
  bool AutoPay_CreditCard = false;
  bool AutoPay_Watch = false;
  bool AutoPay_Phone = false;
  bool AutoPay_Cash = false;
  SerializationDictionary<int, AIData> AIDict;
  std::vector<ShelfPtr> GoodsShelfList;
  std::vector<ShelfPtr> FreezingList;
  std::vector<ShelfPtr> RefrigerateList;

  // No normal shelves, and the eight cold ones empty and locked.
  void ResetShelves();
  // Appends the next normal shelf.
  void AddShelf();
  // Gives a loaded floor its proper shelves, cells and numbers; goods keep their places in the lists. Answers the cells
  // for which there was no place.
  std::vector<CellPtr> RepairFloor();
  // Any type that is neither normal nor refrigerated means frozen.
  const std::vector<ShelfPtr>& Shelves(int type) const;
  // In shelf and position order.
  std::vector<CellPtr> Cells(int type) const;
  // Normal, then refrigerated, then frozen.
  std::vector<CellPtr> AllCells() const;
  // Nothing for an id that has no flag.
  bool* FeatureFlag(int id);

  void Fields(Archive& a) {
    a("CapacityLevel", CapacityLevel)("GoodsShelfLevel", GoodsShelfLevel)("FreezingLevel", FreezingLevel);
    a("RefrigerateLevel", RefrigerateLevel)("ProfitLevel", ProfitLevel)("ReplenishmentLevel", ReplenishmentLevel);
    a("ShowGoodsCount", ShowGoodsCount)("ShowGoodsProportion", ShowGoodsProportion);
    a("ShowZoneProportion", ShowZoneProportion)("ShowGoodsShelfProportion", ShowGoodsShelfProportion);
    a("ShowPurchaseListGoodInWarehouse", ShowPurchaseListGoodInWarehouse);
    a("ShowPurchaseListGoodInShelf", ShowPurchaseListGoodInShelf)("AutoPay_CreditCard", AutoPay_CreditCard);
    a("AutoPay_Watch", AutoPay_Watch)("AutoPay_Phone", AutoPay_Phone)("AutoPay_Cash", AutoPay_Cash)("AIDict", AIDict);
    a("GoodsShelfList", GoodsShelfList)("FreezingList", FreezingList)("RefrigerateList", RefrigerateList);
  }
};

}  // namespace market
