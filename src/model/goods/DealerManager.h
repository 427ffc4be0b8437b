// The dealers: the player's level unlocks them, and their favour opens their goods.
#pragma once

#include "model/config/GoodRows.h"
#include "model/core/ModelManager.h"

namespace market {

struct DealerData {
  int Id = 0;
  int Level = 0;
  bool Max = false;
  int UnlockLv = 0;
  bool Unlock = false;
  float Exp = 0;

  void Fields(Archive& a) {
    a("Id", Id)("Level", Level)("Max", Max)("UnlockLv", UnlockLv)("Unlock", Unlock)("Exp", Exp);
  }
};

using DealerPtr = std::shared_ptr<DealerData>;

class DealerManager : public ModelManager<DealerManager> {
 public:
  void Init();
  void SaveData();

  std::vector<DealerPtr>& DealerDataList() const { return Saves().dealerList; }
  DealerPtr GetDealerData(int id) const;
  SpritePtr LoadDealerHead(int id) const;

  void AddExp(int id, float value);
  // The favourability from `level` to the next; 0 at the top.
  int GetDealerNextNeed(int id, int level) const;

  // The points that wait to be given. Those left at the next start are spent for the player.
  int NoneUseExp() const { return Saves().noneUseExp; }
  void SetUpgradePoint(int count) { Saves().noneUseExp = count; }
  void UseUpgradePoint(int count);

  // Both unlock the dealers that the player's level has reached; the first waits until the first period is over.
  void UpdateDealers();
  void UnLockGuideDealer();
  // The dealer whom that level brings, the first one aside.
  const Dealer* GetLevelUnlockDealer(int level) const;
  bool GetWarehouseUnlock(int warehouseId) const;

  // Goods that have opened since the settlement last showed and emptied this list.
  std::vector<const Good*> UnlockGoodsList;

 private:
  void Configure(const Attributes& attributes) override { attributes.Read("heads", _dealerHead); }
  void LoadData();
  void AddMissingDealers();
  void CollectNewGoods(const DealerData& dealer);

  std::vector<SpritePtr> _dealerHead;
};

}  // namespace market
