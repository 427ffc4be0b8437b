// What the bargaining mode saves: the invitations, each good's best figures and the two boards.
#pragma once

#include "framework/save/DateTimeData.h"

namespace market {

// One closed deal.
struct SaltFishRankData {
  int Id = 0;
  std::string Prefix;
  double UnitPrice = 0;
  int Count = 0;
  double Total = 0;
  bool New = false;  // until it has been shown on a board

  void Fields(Archive& a) {
    a("Id", Id)("Prefix", Prefix)("UnitPrice", UnitPrice)("Count", Count)("Total", Total)("New", New);
  }
};

// Best first. A deal that is on both boards is one row, and so is seen once, until the next load.
using SaltFishBoard = std::vector<std::shared_ptr<SaltFishRankData>>;

// A good's best figures, which need not come from one deal.
struct SaltFishBill {
  int Id = 0;
  double UnitPrice = 0;
  int Count = 0;
  double Total = 0;

  void Fields(Archive& a) { a("Id", Id)("UnitPrice", UnitPrice)("Count", Count)("Total", Total); }
};

struct SaltFishData {
  int GameCount = 0;  // invitations left
  SaltFishBoard UnitPriceRank, TotalRank;
  std::vector<SaltFishBill> RecordList;
  DateTimeData NextRecoveryTime;

  void Fields(Archive& a) {
    a("GameCount", GameCount)("UnitPriceRank", UnitPriceRank)("TotalRank", TotalRank)("RecordList", RecordList);
    a("NextRecoveryTime", NextRecoveryTime);
  }
};

}  // namespace market
