// The player's level and money, and the only ways in which they change.
#pragma once

#include "model/config/CampaignRows.h"
#include "model/core/ModelManager.h"
#include "model/player/PlayerData.h"

namespace market {

class PlayerDataManager : public ModelManager<PlayerDataManager> {
 public:
  void Init();
  void SaveData();

  PlayerData& Data() const { return *Saves().playerData; }
  // The row of the current level, which says what the next one takes.
  const Level* NextLevel() const;
  bool LevelMax() const;

  // Appends "超市".
  void SetMarketName(std::string_view marketName);
  // Level 0, for the first-run tutorial.
  void SetGuideData();
  // A new player's level and money; totals, lists and name stay.
  void ResetPlayerData();
  // Starts the figures of a new period.
  void ClearLastCycle();

  // Takings at the till. Raises no event.
  void AddMoney(double value);
  // A reward, which is not income.
  void AddMoneyByActivity(double value);
  bool JudgeMoney(double value) const { return value <= Data().Money; }
  // For stock and for upgrades. Short of money, both answer false and change nothing.
  bool CostMoney(double value) { return Spend(value, Data().ExpendForACycle); }
  bool CostMoneyByUpgrade(float value) { return Spend(value, Data().UpgradeCostForACycle); }

  void AddExp(int exp);

  void AddGoodBuyed(int goodId, int count, float cost);
  float GetAveragePrice(int goodId) const;
  void GetLuckyCat() { Data().LuckyCat = true; }

  int GetScCount(PropType type) const;
  void AddScPoint(PropType type, int value);
  bool UseScPoint(PropType type, int value);

 private:
  void LoadData();
  bool Spend(double value, double& periodTotal);
};

// The player's record, for brevity.
inline PlayerData& Player() { return PlayerDataManager::Instance().Data(); }

}  // namespace market
