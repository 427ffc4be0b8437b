// Cashiers and restocking clerks. Once hired they work every few seconds, whatever the shop's state.
#pragma once

#include "model/core/ModelManager.h"
#include "model/core/Track.h"

namespace market {

// The kinds of staff, as the staff events carry them.
inline constexpr int kCashier = 1;
inline constexpr int kStockingClerk = 2;

struct StaffData {
  int CashierCountLevel = 0;
  int CashierEfficiencyLevel = 0;
  int StockingClerkCountLevel = 0;
  int StockingClerkEfficiencyLevel = 0;

  void Fields(Archive& a) {
    a("CashierCountLevel", CashierCountLevel)("CashierEfficiencyLevel", CashierEfficiencyLevel);
    a("StockingClerkCountLevel", StockingClerkCountLevel);
    a("StockingClerkEfficiencyLevel", StockingClerkEfficiencyLevel);
  }
};

struct StaffCountInfo : TrackInfo<> {
  int curWage = 0;
  int nextWage = 0;
};

class StaffManager : public ModelManager<StaffManager> {
 public:
  void Init();
  void SaveData();

  StaffData& Data() const { return *Saves().staffData; }

  // The efficiency tracks count seconds between two attempts.
  StaffCountInfo GetCashierNextInfo() const;
  TrackInfo<> GetCashierEfficiencyNextInfo() const;
  StaffCountInfo GetStockingClerkNextInfo() const;
  TrackInfo<> GetStockingClerkEfficiencyNextInfo() const;

  bool CashierCountLevelMax() const { return GetCashierNextInfo().max; }
  bool CashierEfficiencyLevelMax() const { return GetCashierEfficiencyNextInfo().max; }
  bool StockingClerkCountLevelMax() const { return GetStockingClerkNextInfo().max; }
  bool StockingClerkEfficiencyLevelMax() const { return GetStockingClerkEfficiencyNextInfo().max; }

  // Each does nothing at the top of its track, and none takes money.
  void UpgradeCashierCount();
  void UpgradeCashierEfficiency();
  void UpgradeStockingClerkCount();
  void UpgradeStockingClerkEfficiency();

  // The wages of one period.
  float GetStaffExpend() const;
  // Whether an upgrade is affordable.
  bool GetUpgradeState() const;

 private:
  struct Role;
  // For each member, the whole second of the last attempt.
  using Crew = std::vector<int>;

  static const Role kCashiers, kClerks;

  void Update() override;
  void Hire(const Role& role, Crew& crew);
  void Work(const Role& role, Crew& crew);
  void UpgradeCount(const Role& role, Crew& crew);
  void UpgradeEfficiency(const Role& role);
  StaffCountInfo CountInfo(const Role& role) const;
  TrackInfo<> EfficiencyInfo(const Role& role) const;

  Crew _cashierList, _stockingClerkList;
  double _time = 0;
  double _lastTime = 0;
};

}  // namespace market
