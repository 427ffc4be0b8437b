// The player as saved: level, money, and the figures of the current period.
#pragma once

#include "engine/store/Record.h"

namespace market {

// Bargaining points, one kind for each dealer.
enum class PropType { Sc_1 = 1, Sc_2, Sc_3, Sc_4, Sc_5 };

struct PropData {
  PropType Type{};
  int Count = 0;

  void Fields(Archive& a) { a("Type", Type)("Count", Count); }
};

// All that was ever ordered of one good.
struct GoodBuyed {
  int GoodId = 0;
  int Count = 0;
  double TotalCost = 0;

  void Fields(Archive& a) { a("GoodId", GoodId)("Count", Count)("TotalCost", TotalCost); }
};

struct PlayerData {
  int Level = 0;  // 0 only in the first-run tutorial
  int Exp = 0;
  double Money = 0;
  double TotalIncome = 0;
  double TotalExpend = 0;
  std::vector<PropData> PropList;
  std::string MarketName;
  bool UpgradeInCycle = false;
  int ExpBeforeCycle = 0;
  int LevelBeforeCycle = 0;
  int ExpForACycle = 0;
  double IncomeForACycle = 0;
  double ExpendForACycle = 0;
  double UpgradeCostForACycle = 0;
  bool LuckyCat = false;
  std::vector<GoodBuyed> GoodBuyeds;

  void Fields(Archive& a) {
    a("Level", Level)("Exp", Exp)("Money", Money)("TotalIncome", TotalIncome)("TotalExpend", TotalExpend);
    a("PropList", PropList)("MarketName", MarketName)("UpgradeInCycle", UpgradeInCycle);
    a("ExpBeforeCycle", ExpBeforeCycle)("LevelBeforeCycle", LevelBeforeCycle)("ExpForACycle", ExpForACycle);
    a("IncomeForACycle", IncomeForACycle)("ExpendForACycle", ExpendForACycle);
    a("UpgradeCostForACycle", UpgradeCostForACycle)("LuckyCat", LuckyCat)("GoodBuyeds", GoodBuyeds);
  }
};

}  // namespace market
