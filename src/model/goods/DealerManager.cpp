/*
 * Keeps the saved dealers in step with the dealer table and the player's level. Init loads and
 * repairs the list, adds dealers the save lacks and spends leftover points; later a level-up event
 * opens dealers, and AddExp raises their levels. Both of these later paths have GoodManager mark
 * the opened goods as new and gather them in UnlockGoodsList. PlayerDataManager and GoodManager
 * must have loaded first, since loading here reads the player's level and adds to GoodManager's
 * list, which its own loading replaces.
 */
#include "model/goods/DealerManager.h"

#include "framework/events/EventManager.h"
#include "model/core/Lists.h"
#include "model/core/Saving.h"
#include "model/flow/DateManager.h"
#include "model/goods/GoodManager.h"
#include "model/goods/Progression.h"

namespace market {

namespace {

// The tutorial introduces the dealer in frozen goods in the second period; until then nobody new turns up.
constexpr int kGuideDealer = 5, kGuidePeriod = 2;

}  // namespace

void DealerManager::Init() {
  Publish();
  LoadData();
  EventManager::Instance().AddEventListener(Events::Event_PlayerLevelUp, this, &DealerManager::UpdateDealers);
}

void DealerManager::LoadData() {
  auto& dealers = DealerDataList() = LoadListOrEmpty<DealerPtr>(PrefKeys::DealerDataKey);
  Repair::KeepKnownOnce("DealerData", dealers, &DealerData::Id, [](int id) { return Tables().GetDealer(id); });
  for (const DealerPtr& dealer : dealers) RepairProgress<DealerFavorability>("DealerData", dealer->Id, *dealer);
  AddMissingDealers();

  Saves().noneUseExp = Prefs::GetInt(PrefKeys::NoneUseDealerExpKey);
  // Comes after AddMissingDealers, so that a dealer just added can take points too. At player
  // level 5 a point is worth 5 / 10 + 1 = 1.5 experience.
  SpendLeftoverPoints(Saves().noneUseExp, dealers,
                      [this](const DealerData& dealer) { AddExp(dealer.Id, ExpPerPoint(PlayerLevel())); });
  JoinAutosave();
}

void DealerManager::AddMissingDealers() {
  for (const Dealer& row : Tables().Dealers()) {
    if (GetDealerData(row.Relation_Id)) continue;
    const DealerData dealer{.Id = row.Relation_Id,
                            .UnlockLv = row.Relation_Level,
                            .Unlock = row.Relation_Id != kGuideDealer && PlayerLevel() >= row.Relation_Level};
    // The returned goods are dropped: a dealer who is open when first added has goods marked as
    // new, but puts nothing in UnlockGoodsList.
    if (dealer.Unlock) GoodManager::Instance().CheckNewGoods(dealer);
    DealerDataList().push_back(std::make_shared<DealerData>(dealer));
  }
}

void DealerManager::SaveData() {
  SaveList(PrefKeys::DealerDataKey, DealerDataList());
  Prefs::SetInt(PrefKeys::NoneUseDealerExpKey, NoneUseExp());
  Prefs::Flush();
}

DealerPtr DealerManager::GetDealerData(int id) const { return FindBy(DealerDataList(), &DealerData::Id, id); }

SpritePtr DealerManager::LoadDealerHead(int id) const { return Numbered(_dealerHead, id); }

void DealerManager::AddExp(int id, float value) {
  // The callback runs after each level gained, because CollectNewGoods matches goods to the exact
  // level; one call after a jump of two levels would miss the goods of the first.
  if (const DealerPtr dealer = GetDealerData(id))
    GainExp<DealerFavorability>(*dealer, id, value, [&] { CollectNewGoods(*dealer); });
}

int DealerManager::GetDealerNextNeed(int id, int level) const { return NextNeed<DealerFavorability>(id, level); }

void DealerManager::UseUpgradePoint(int count) {
  if (NoneUseExp() > 0) SetUpgradePoint(NoneUseExp() - count);
}

void DealerManager::CollectNewGoods(const DealerData& dealer) {
  for (const Good* good : GoodManager::Instance().CheckNewGoods(dealer)) UnlockGoodsList.push_back(good);
}

void DealerManager::UpdateDealers() {
  // A level gained too early is not lost, since the next call compares all locked dealers with the
  // level then reached.
  if (DateManager::Instance().SubPeriod(kGuidePeriod) >= 0) UnLockGuideDealer();
}

void DealerManager::UnLockGuideDealer() {
  bool unlocked = false;
  for (const DealerPtr& dealer : DealerDataList()) {
    if (dealer->Unlock || dealer->UnlockLv > PlayerLevel()) continue;
    dealer->Unlock = unlocked = true;
    CollectNewGoods(*dealer);
  }
  // Raised once, after the loop, so that a listener finds all the dealers of this pass open.
  if (unlocked) Raise(Events::DealerUnlock);
}

const Dealer* DealerManager::GetLevelUnlockDealer(int level) const {
  return FindTarget(&Tables().Dealers(),
                    [&](const Dealer& row) { return row.Relation_Level == level && row.Relation_Id != 1; });
}

bool DealerManager::GetWarehouseUnlock(int warehouseId) const {
  const Dealer* row = FindBy(Tables().Dealers(), &Dealer::Relation_WarehouseValue, warehouseId);
  const DealerPtr dealer = row ? GetDealerData(row->Relation_Id) : nullptr;
  return dealer && dealer->Unlock;
}

REGISTER_COMPONENT(DealerManager);

}  // namespace market
