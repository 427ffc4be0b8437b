/*
 * Holds the player's level, experience, money, purchases and bargaining points, and tells the rest
 * of the game about level changes. Loading repairs the saved record or starts a new one, and must
 * run before the managers that read the level while they load. Money and experience go both into
 * the running values and into figures of the period, which ClearLastCycle resets. Some changes
 * raise an event and others leave that to the caller; changes to bargaining points also save the
 * whole game.
 */
#include "model/player/PlayerDataManager.h"

#include "framework/events/EventManager.h"
#include "model/config/GameConfig.h"
#include "model/config/JsonManager.h"
#include "model/core/Lists.h"
#include "model/core/Repair.h"
#include "model/core/Saving.h"
#include "model/flow/GameManager.h"
#include "model/goals/TaskManager.h"
#include "platform/ByteReport.h"

namespace market {

namespace {

void StartAfresh(PlayerData& player) {
  player.Level = GameConfig::PlayerLevel;
  player.Exp = 0;
  player.Money = Tables().GetCommonInt("InitialMoney");
}

}  // namespace

void PlayerDataManager::Init() {
  Publish();
  LoadData();
}

void PlayerDataManager::LoadData() {
  auto& player = Saves().playerData = LoadRecord<PlayerData>(PrefKeys::PlayerDataCacheKey);
  // The record must be in place before SetMarketName, which reaches it through Data().
  if (!player) StartAfresh(*(player = std::make_shared<PlayerData>()));
  if (player->MarketName.empty()) SetMarketName("我的");
  // A negative saved figure keeps its size: -120 loads as 120.
  player->IncomeForACycle = std::abs(player->IncomeForACycle);

  for (int* exp : {&player->Exp, &player->ExpBeforeCycle, &player->ExpForACycle}) Repair::Count("PlayerData.Exp", *exp);
  Repair::Clamp("PlayerData.Money", player->Money, 0, std::numeric_limits<double>::max());
  const auto isLevel = [](int level) { return Tables().GetLevel(level) != nullptr; };
  Repair::Level("PlayerData.Level", player->Level, isLevel);
  Repair::Level("PlayerData.LevelBeforeCycle", player->LevelBeforeCycle, isLevel);
  std::erase_if(player->GoodBuyeds,
                [](const GoodBuyed& line) { return Repair::IsUnknownGood("PlayerData", line.GoodId); });
  JoinAutosave();
}

void PlayerDataManager::SaveData() { SaveAndFlush(PrefKeys::PlayerDataCacheKey, Data()); }

const Level* PlayerDataManager::NextLevel() const { return Tables().GetLevel(Data().Level); }

bool PlayerDataManager::LevelMax() const { return !Tables().GetLevel(Data().Level + 1); }

void PlayerDataManager::SetMarketName(std::string_view marketName) {
  // Pass the bare name: giving back the stored "我的超市" would yield "我的超市超市".
  Data().MarketName = Format("{0}超市", marketName);
}

void PlayerDataManager::SetGuideData() {
  Data().Level = 0;
  Raise(Events::Event_UpdatePlayerData);
}

void PlayerDataManager::ResetPlayerData() {
  StartAfresh(Data());
  ByteReport::Event_Level(Data().Level);
  Raise(Events::Event_UpdatePlayerData);
  // Raised although no experience was earned, so that dealers and goods types are checked against
  // the starting level. StaminaManager hears it too and may raise its maximum.
  Raise(Events::Event_PlayerLevelUp);
}

void PlayerDataManager::ClearLastCycle() {
  PlayerData& player = Data();
  player.UpgradeInCycle = player.LuckyCat = false;
  // Experience and level are noted as they stand, so this has to run before the new period earns
  // anything.
  player.ExpBeforeCycle = player.Exp;
  player.LevelBeforeCycle = player.Level;
  player.ExpForACycle = 0;
  player.IncomeForACycle = player.ExpendForACycle = player.UpgradeCostForACycle = 0;
}

void PlayerDataManager::AddMoney(double value) {
  Data().Money += value;
  Data().TotalIncome += value;
  Data().IncomeForACycle += value;
}

void PlayerDataManager::AddMoneyByActivity(double value) {
  Data().Money += value;
  Raise(Events::Event_UpdatePlayerData);
}

bool PlayerDataManager::Spend(double value, double& periodTotal) {
  // The exact amount is enough: 100 buys something for 100 and leaves 0. The caller's periodTotal
  // tells stock from upgrades, while TotalExpend takes both.
  if (!JudgeMoney(value)) return false;
  Data().Money -= value;
  Data().TotalExpend += value;
  periodTotal += value;
  return true;
}

void PlayerDataManager::AddExp(int exp) {
  if (GameManager::Instance().Host().IsInitialGuide()) return;
  PlayerData& player = Data();
  player.Exp += exp;
  player.ExpForACycle += exp;
  // One gain can bring several levels: at level 3 with 80, a gain of 200 against needs of 100 and
  // 150 ends at level 5 with 30 left. At the top level experience just piles up.
  while (!LevelMax()) {
    const int need = Tables().Require<Level>(player.Level).Level_Exp;
    if (player.Exp < need) return;
    player.Exp -= need;
    ++player.Level;
    player.UpgradeInCycle = true;
    ByteReport::Event_Level(player.Level);
    // The level is already raised here, since the listeners read it to open dealers and goods
    // types.
    Raise(Events::Event_PlayerLevelUp);
    Raise(Events::UpdateGoodPrice);
    TaskManager::Instance().SetTask(TaskType::PositiveReview, player.Level);
    if (!LevelMax()) Raise(Events::role_level);
  }
}

void PlayerDataManager::AddGoodBuyed(int goodId, int count, float cost) {
  GoodBuyed& line = FindOrAdd(Data().GoodBuyeds, &GoodBuyed::GoodId, goodId);
  line.Count += count;
  // The cost is that of the whole order, not of one piece. 10 pieces for 20 and then 30 for 100
  // make GetAveragePrice answer 120 / 40 = 3.
  line.TotalCost += cost;
}

float PlayerDataManager::GetAveragePrice(int goodId) const {
  const GoodBuyed* line = FindBy(Data().GoodBuyeds, &GoodBuyed::GoodId, goodId);
  return line && line->Count > 0 ? static_cast<float>(line->TotalCost / line->Count) : 0;
}

int PlayerDataManager::GetScCount(PropType type) const {
  const PropData* points = FindBy(Data().PropList, &PropData::Type, type);
  return points ? points->Count : 0;
}

void PlayerDataManager::AddScPoint(PropType type, int value) {
  FindOrAdd(Data().PropList, &PropData::Type, type).Count += value;
  Raise(Events::Event_UpdatePlayerData);
  // Every record: the money alone would, after a kill, have paid for an order that the cart knows nothing of.
  GameSaveManager::Instance().SaveGames();
}

bool PlayerDataManager::UseScPoint(PropType type, int value) {
  const PropData* points = FindBy(Data().PropList, &PropData::Type, type);
  if (!points || points->Count < value) return false;
  // Spending is adding a negative count, so it raises the same event and saves in the same way.
  AddScPoint(type, -value);
  return true;
}

REGISTER_COMPONENT(PlayerDataManager);

}  // namespace market
