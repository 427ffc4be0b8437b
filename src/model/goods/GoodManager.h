// Which goods can be sold, and at what price.
#pragma once

#include <unordered_map>

#include "model/config/GoodRows.h"
#include "model/core/ModelManager.h"

namespace market {

struct DealerData;

// The price level of one goods type.
struct GoodTypeData {
  int Type1 = 0;
  int Level = 0;
  bool Max = false;
  bool Unlock = false;
  int UnlockLv = 0;
  float Exp = 0;

  void Fields(Archive& a) {
    a("Type1", Type1)("Level", Level)("Max", Max)("Unlock", Unlock)("UnlockLv", UnlockLv)("Exp", Exp);
  }
};

using GoodTypePtr = std::shared_ptr<GoodTypeData>;

class GoodManager : public ModelManager<GoodManager> {
 public:
  void Init();
  void SaveData();

  // Nothing until the icons have arrived, or for a good that has none.
  SpritePtr LoadIcon(int goodId) const;

  // ---- Prices

  // What the cost is multiplied by, to two decimals.
  float GetGoodProfitRate(int type1) const;
  float GetGoodSellPrice(const Good& good) const;

  std::vector<GoodTypePtr>& Type1LevelData() const { return Saves().type1List; }
  GoodTypePtr GetGoodTypeData(int type) const;
  void AddExp(int type, float exp);
  // The experience from `level` to the next; 0 at the top.
  int GetGoodTypeNextNeed(int type, int level) const;

  // The points that wait to be given. Those left at the next start are spent for the player.
  int NoneUseExp() const { return Saves().noneUseType1Exp; }
  void SetUpgradePoint(int count) { Saves().noneUseType1Exp = count; }
  void UseUpgradePoint(int count);

  // Whether its dealer or its online reward has opened the good by now.
  static bool IsOpen(const Good& good);

  // ---- The goods that customers ask for. The list only grows, and only between periods.

  void CheckUnlockGoods();
  const std::vector<const Good*>& GetUnlockGoods();
  const Good& RandomGood();

  // ---- Goods that have opened and have not been ordered yet

  std::vector<int>& NewUnlockGoodList() const { return Saves().newUnlockGoodList; }
  // Marks as new, and returns, the goods that the dealer's present level opens.
  std::vector<const Good*> CheckNewGoods(const DealerData& dealer);
  bool JudgeNewGood(int goodId) const;
  void AddNewGood(int goodId);
  void AddNewGoods(const std::vector<const Good*>& goods);
  void RemoveNewGood(int goodId) { std::erase(NewUnlockGoodList(), goodId); }
  void RemoveNewGoods(const std::vector<int>& goodIds);

 private:
  void LoadData();
  void LoadIcons();
  void UpdateGoodType();

  float _defaultProfit = 0;
  std::unordered_map<int, SpritePtr> _iconDict;
  std::vector<const Good*> _unlockList;
};

}  // namespace market
