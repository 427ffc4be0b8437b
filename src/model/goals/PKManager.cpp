/*
 * Schedules the battles with rivals and keeps their score. JudgePK decides whether one is due and
 * keeps the verdict and the rival; InitPK, EnemyAdd and PlayerAdd then act only if it is.
 * GetPKResult settles the battle and sets the date from which the wait for the next one is
 * counted.
 */
#include "model/goals/PKManager.h"

#include "framework/events/EventManager.h"
#include "model/config/JsonManager.h"
#include "model/core/Lists.h"
#include "model/core/Repair.h"
#include "model/core/Saving.h"
#include "model/flow/DateManager.h"
#include "model/goals/TaskManager.h"

namespace market {

void PKManager::Init() {
  Publish();
  Saves().pKData = LoadOrNew<PKData>(PrefKeys::PKDataKey);
  // One past the last rival is a valid id: it means that all are beaten.
  Repair::Clamp("PKData.Id", Data().Id, 1, kRivalCount + 1);
  Repair::Count("PKData.PKCount", Data().PKCount);
  Data().LastDate.Repair(-1);
  // A calendar that was lost starts again, and the rivals would stay away until it had caught up.
  if (const DateManager& calendar = DateManager::Instance(); calendar.SubDate(Data().LastDate) < 0) {
    Repair::Note("PKData.LastDate", "晚于当前日期");
    Data().LastDate = GameDate::FromNumber(calendar.GetPeriods());
  }
  JoinAutosave();
}

void PKManager::SaveData() { SaveAndFlush(PrefKeys::PKDataKey, Data()); }

SpritePtr PKManager::GetPKHead(int id) const { return Numbered(_heads, id); }

PKInfo PKManager::GetPKInfo() const {
  const market::Pk* rival = Tables().GetPk(Data().Id);
  if (!rival) return {.pk = &Tables().GetMaxPk(), .time = 0, .complete = true};
  // With a Pk_Time of 3 and one period gone, 2 remain. At 3 periods the time is 0 and the battle
  // is due; it stays due below 0.
  return {.pk = rival, .time = rival->Pk_Time - DateManager::Instance().SubDate(Data().LastDate), .complete = false};
}

PKVerdict PKManager::JudgePK() {
  const PKInfo info = GetPKInfo();
  _pk = info.pk;
  // With all rivals beaten, GetPKInfo also gives time 0, so `complete` has to be checked as well.
  _isPK = !info.complete && info.time <= 0;
  if (!info.complete) Raise(Events::UpdatePK);
  return {.isPK = _isPK, .showPK = Data().ShowPKInfo};
}

void PKManager::InitPK(int customerCount) {
  if (!_isPK) return;
  PKData& battle = Data();
  // The handicap comes with the call, so a relaunch does not bring back one that was refused.
  if (std::exchange(battle.ShowPKInfo, false)) battle.PlayerDebuff = true;
  // A target of 1000 over 40 customers gives 25 each, so EnemyAdd(2) adds 50.
  battle.EnemyAverage = static_cast<float>(_pk->Pk_MogulTarget) / static_cast<float>(customerCount);
  battle.EnemyProgress = 0;
  battle.PlayerProgress = 0;
  Raise(Events::UpdatePK);
}

void PKManager::EnemyAdd(int count) {
  if (!_isPK) return;
  PKData& battle = Data();
  battle.EnemyProgress += battle.EnemyAverage * static_cast<float>(count);
  battle.EnemyProgress = std::min(battle.EnemyProgress, static_cast<float>(_pk->Pk_MogulTarget));
  Raise(Events::UpdatePK);
}

void PKManager::PlayerAdd(double value) {
  if (!_isPK) return;
  // With a Pk_IncomeReduce of 0.2, an income of 100 counts as 80 while the handicap lasts.
  Data().PlayerProgress += Data().PlayerDebuff ? value * (1 - _pk->Pk_IncomeReduce) : value;
  Raise(Events::UpdatePK);
}

PKProgress PKManager::GetPKProgress() const {
  const PKData& battle = Data();
  return {battle.PlayerProgress, battle.Id, battle.EnemyProgress, _pk ? _pk->Pk_PlayerTarget : 0};
}

// Only the player's own target decides; the rival's progress plays no part. Without a battle
// nothing is recorded and pkResult rests on old progress, so look at isPK first.
PKResult PKManager::GetPKResult() {
  PKData& battle = Data();
  const bool won = _pk && battle.PlayerProgress >= _pk->Pk_PlayerTarget;
  if (!_isPK) return {.isPK = false, .pkResult = won};
  if (won) {
    // Reports the beaten rival, so it has to come before the id moves on.
    TaskManager::Instance().SetTask(TaskType::DefeatEnemy, battle.Id);
    ++battle.Id;
    _pk = GetPKInfo().pk;
  }
  battle.PKCount = won ? 0 : battle.PKCount + 1;
  battle.ShowPKInfo = true;
  // Set after a defeat too, so the same rival returns only when Pk_Time periods have passed.
  battle.LastDate = GameDate::FromNumber(DateManager::Instance().GetPeriods());
  return {.isPK = true, .pkResult = won};
}

REGISTER_COMPONENT(PKManager);

}  // namespace market
