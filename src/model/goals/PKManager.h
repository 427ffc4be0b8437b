// Business battles: every few periods the current rival sets an income that the player must reach in one period.
#pragma once

#include "model/config/CampaignRows.h"
#include "model/core/ModelManager.h"
#include "model/flow/GameDate.h"

namespace market {

struct PKData {
  int Id = 1;              // the current rival; 11 once all are beaten
  bool ShowPKInfo = true;  // the call of the next battle is still to be shown
  float EnemyAverage = 0;  // the rival's score for each customer who leaves
  float EnemyProgress = 0;
  double PlayerProgress = 0;
  bool PlayerDebuff = true;  // income counts only in part
  int PKCount = 0;           // battles lost in a row
  GameDate LastDate{.Period = -1};

  void Fields(Archive& a) {
    a("Id", Id)("ShowPKInfo", ShowPKInfo)("EnemyAverage", EnemyAverage)("EnemyProgress", EnemyProgress);
    a("PlayerProgress", PlayerProgress)("PlayerDebuff", PlayerDebuff)("PKCount", PKCount)("LastDate", LastDate);
  }
};

struct PKVerdict {
  bool isPK;
  bool showPK;
};

struct PKProgress {
  double player;
  int enemyId;
  float enemy;
  int total;
};

struct PKInfo {
  const Pk* pk;  // the last rival once all are beaten
  int time;      // periods until the battle; 0 or less when it is due
  bool complete;
};

struct PKResult {
  bool isPK;
  bool pkResult;
};

class PKManager : public ModelManager<PKManager> {
 public:
  static constexpr int kRivalCount = 10;

  void Init();
  void SaveData();

  PKData& Data() const { return *Saves().pKData; }
  // Both as of the last JudgePK.
  bool IsPK() const { return _isPK; }
  const market::Pk* Pk() const { return _pk; }
  SpritePtr GetPKHead(int id) const;

  // Finds out whether this period has a battle.
  PKVerdict JudgePK();
  void InitPK(int customerCount);
  void EnemyAdd(int count);
  void PlayerAdd(double value);
  void RemovePlayerDebuff() { Data().PlayerDebuff = false; }
  // Decides and records the battle. Call it once, as the shop closes.
  PKResult GetPKResult();

  PKProgress GetPKProgress() const;
  PKInfo GetPKInfo() const;

 private:
  void Configure(const Attributes& attributes) override { attributes.Read("heads", _heads); }

  bool _isPK = false;
  const market::Pk* _pk = nullptr;
  std::vector<SpritePtr> _heads;
};

}  // namespace market
