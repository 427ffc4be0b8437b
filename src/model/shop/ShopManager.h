// The sales floor: goods on their cells, the six upgrade tracks and the assistant features. Nothing here takes money;
// the screens charge first.
#pragma once

#include <optional>

#include "model/core/ModelManager.h"
#include "model/core/Track.h"
#include "model/customers/CustomerData.h"
#include "model/shop/ShopData.h"

namespace market {

class ShopManager : public ModelManager<ShopManager> {
 public:
  void Init();
  void SaveData();

  ShopData& Data() const { return *Saves().shopData; }

  // ---- Goods on the floor

  // The first cell of that shelf type to carry the good, whatever its count, or nothing.
  CellPtr GetGoodsShelfGood(int goodId, int typeId = kNormalShelf) const;
  CellPtr GetRefrigerateGood(int goodId) const { return GetGoodsShelfGood(goodId, kRefrigeratedShelf); }
  CellPtr GetFreezingGood(int goodId) const { return GetGoodsShelfGood(goodId, kFrozenShelf); }
  // A normal shelf, or nothing.
  ShelfPtr GetGoodsShelfData(int shelfId) const;
  int GetGoodCapacity(const Good& good) const;

  // Looks at neither lock nor capacity. Also counts the good for the tasks.
  void AddGoodToShelf(int goodId, int goodCount, int shelfId, int positionId, int shelfType);
  // The same without the tasks.
  void AddGoodToNormal(int goodId, int goodCount, int shelfId, int positionId) {
    PutOnShelf(goodId, goodCount, shelfId, positionId, kNormalShelf);
  }
  void AddGoodToRefrigerate(int goodId, int goodCount, int shelfId, int positionId) {
    PutOnShelf(goodId, goodCount, shelfId, positionId, kRefrigeratedShelf);
  }
  void AddGoodToFrezing(int goodId, int goodCount, int shelfId, int positionId) {
    PutOnShelf(goodId, goodCount, shelfId, positionId, kFrozenShelf);
  }
  void SubGoodFromShelf(GoodsShelfCellData& cell) { cell.Remove(); }
  void UpdateGoodPrice();

  // A customer draws among all unlocked goods and looks for that one on its first cell only.
  std::optional<CustomerBuyGood> BuyGood();
  // A clerk moves one piece from the cart to the first cell that lacks one.
  bool ReplenishmentGood();

  // How full the cells are, from 0 to 1.
  float GetZoneCapacityProgress(int id) const;
  float GetCapacityProgress() const;
  bool GetZoneOutofstockGood(int id) const;
  bool IsExistZone(int id) const;

  // ---- The tutorial's shop

  void SetGuideData();
  // Takes from the one cell that SetGuideData leaves for the player to fill.
  CustomerBuyGood GuideBuyGood();
  // Back to a new game's shelves; what stood on them is dropped.
  void ResetGoodsShelf();

  // ---- Tracks

  // Adds the normal shelves and sets the cold cells' locks as the levels say.
  void GetLevelState();

  TrackInfo<> GetCapacityInfo() const;
  TrackInfo<> GetGoodsShelfInfo() const;
  TrackInfo<> GetFreezingInfo() const;
  TrackInfo<> GetRefrigerateInfo() const;
  TrackInfo<float> GetProfitInfo() const;
  TrackInfo<> GetReplenishmentInfo() const;

  bool CapacityLevelMax() const { return GetCapacityInfo().max; }
  bool GoodsShelfLevelMax() const { return GetGoodsShelfInfo().max; }
  bool FreezingLevelMax() const { return GetFreezingInfo().max; }
  bool RefrigerateLevelMax() const { return GetRefrigerateInfo().max; }
  bool ProfitLevelMax() const { return GetProfitInfo().max; }
  bool ReplenishmentLevelMax() const { return GetReplenishmentInfo().max; }

  // Each does nothing at the top of its track.
  void UpgradeCapacity();
  void UpgradeGoodsShelf();
  void UpgradeFreezing();
  void UpgradeRefrigerate();
  void UpgradeProfit();
  void UpgradeReplenishment();

  float GetProfitRate() const;
  // Pieces that one tap of the replenish button moves.
  int GetReplenishmentCount() const;
  float GetGoodsShelfRent() const;
  float GetElectricCharge() const;
  // Whether an upgrade, the cart's included, is affordable. Never in the first period.
  bool GetUpgradeState() const;

  // ---- Assistant features, by AIFeature id

  // Whether it was bought.
  bool GetAIOpenState(int id) const;
  // Whether it was bought and is switched on.
  bool GetAIUseState(int id) const;
  void OpenAI(int id);
  void UseAI(int id, bool use);
  // Whether one that is not yet bought is affordable.
  bool GetAIUpgradeState() const;

 private:
  void LoadData();
  void RepairLevels();
  void AnalyzeAIData();
  void AnalyzeGoodInShelf();

  void PutOnShelf(int goodId, int goodCount, int shelfId, int positionId, int shelfType);
  void PutOnCell(GoodsShelfCellData& cell, int goodId, int goodCount);
  std::vector<CellPtr> ZoneCells(int id) const;
  void UpdateGoodsShelfList();
  void OpenColdCells(int type, int count);
  AIData* FindAI(int id) const;
};

}  // namespace market
