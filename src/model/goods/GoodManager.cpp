/*
 * Works out sell prices, decides which goods are open and remembers which of them are new. Prices
 * add up the shop, the player's level, the level of the goods type, a default and the activities;
 * AddExp raises the type's level. IsOpen feeds _unlockList, from which customers' goods are drawn
 * and which is rebuilt after a start rather than saved, while the list of new goods is saved.
 * Loading needs the player's level, so PlayerDataManager comes first.
 */
#include "model/goods/GoodManager.h"

#include "engine/core/Random.h"
#include "framework/assets/ResourcesManager.h"
#include "framework/events/EventManager.h"
#include "model/core/Lists.h"
#include "model/core/Saving.h"
#include "model/goals/ActivityManager.h"
#include "model/goods/DealerManager.h"
#include "model/goods/Progression.h"
#include "model/shop/ShopManager.h"

namespace market {

namespace {

constexpr char kAnyGoodIcon[] = "Assets/Arts/Sprites/GoodIcon/10101";
// What a level of the player, or of a goods type, adds to the profit rate.
constexpr float kProfitPerLevel = 0.01f;

// Halves go to the even neighbour.
float RoundToCents(float value) { return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100) / 100); }

}  // namespace

void GoodManager::Init() {
  Publish();
  LoadData();
  _defaultProfit = Tables().GetCommonFloat("GoodInitialFrofit");
  LoadIcons();
  EventManager::Instance().AddEventListener(Events::Event_PlayerLevelUp, this, &GoodManager::UpdateGoodType);
}

void GoodManager::LoadData() {
  auto& types = Type1LevelData() = LoadListOrEmpty<GoodTypePtr>(PrefKeys::Type1LevelDataKey);
  Repair::KeepKnownOnce("GoodTypeData", types, &GoodTypeData::Type1,
                        [](int id) { return id >= 1 && id <= kGoodTypeCount; });
  const std::vector<int> unlockLevels = Tables().GetCommonInts("GoodsPrice_UnlockLevel");
  for (int id = 1; id <= kGoodTypeCount; ++id) {
    GoodTypeData& type = FindOrAdd(types, &GoodTypeData::Type1, id);
    RepairProgress<GoodsPriceLevel>("GoodTypeData", id, type);
    // Both fields are worked out anew at each start, over what was saved, so a changed table
    // reaches old saves as well.
    type.UnlockLv = Numbered(unlockLevels, id);
    type.Unlock = PlayerLevel() >= type.UnlockLv;
  }

  NewUnlockGoodList() = LoadListOrEmpty<int>(PrefKeys::NewUnlockGoodListKey);
  std::erase_if(NewUnlockGoodList(), [](int id) { return Repair::IsUnknownGood(PrefKeys::NewUnlockGoodListKey, id); });

  Saves().noneUseType1Exp = Prefs::GetInt(PrefKeys::NoneUseGoodType1ExpKey);
  // Has to follow the loop above, because a type that is still locked is passed over when the
  // points are dealt.
  SpendLeftoverPoints(Saves().noneUseType1Exp, types,
                      [this](const GoodTypeData& type) { AddExp(type.Type1, ExpPerPoint(PlayerLevel())); });
  JoinAutosave();
}

void GoodManager::SaveData() {
  SaveList(PrefKeys::Type1LevelDataKey, Type1LevelData());
  Prefs::SetInt(PrefKeys::NoneUseGoodType1ExpKey, NoneUseExp());
  SaveList(PrefKeys::NewUnlockGoodListKey, NewUnlockGoodList());
  Prefs::Flush();
}

void GoodManager::LoadIcons() {
  ResourcesManager::Instance().LoadAllAsync<Sprite>(kAnyGoodIcon, *this, [this](const std::vector<SpritePtr>& icons) {
    for (const SpritePtr& icon : icons) {
      // Null sprites and sprites whose name is not a number are left out, so LoadIcon finds
      // nothing for them.
      if (const auto goodId = icon ? Parse<int>(icon->Name()) : std::nullopt) _iconDict[*goodId] = icon;
    }
  });
}

SpritePtr GoodManager::LoadIcon(int goodId) const {
  const auto found = _iconDict.find(goodId);
  return found == _iconDict.end() ? nullptr : found->second;
}

// The order of the sum matters: it is in single precision, and prices must come out to the same cent in every version.
float GoodManager::GetGoodProfitRate(int type1) const {
  // With player level 5, type level 3, a default of 0.1, 0.05 from activities and nothing from the
  // shop, this gives 0.05 + 0.03 + 0.1 + 0.05 + 1 = 1.23. An unknown type counts as level 0.
  const GoodTypePtr type = GetGoodTypeData(type1);
  float rate = ShopManager::Instance().GetProfitRate() + static_cast<float>(PlayerLevel()) * kProfitPerLevel;
  rate += static_cast<float>(type ? type->Level : 0) * kProfitPerLevel;
  rate += _defaultProfit;
  rate += ActivityManager::Instance().GetProfit();
  return RoundToCents(rate + 1);
}

float GoodManager::GetGoodSellPrice(const Good& good) const {
  // Rounded twice, as the rate is already in cents: a raw rate of 1.234 sells a cost of 50 at
  // 61.5, not 61.7.
  return RoundToCents(good.Goods_Cost * GetGoodProfitRate(good.Goods_Type1));
}

GoodTypePtr GoodManager::GetGoodTypeData(int type) const {
  return FindBy(Type1LevelData(), &GoodTypeData::Type1, type);
}

void GoodManager::AddExp(int type, float exp) {
  const GoodTypePtr record = GetGoodTypeData(type);
  if (!record) return;
  // Experience carries over: from level 0, with needs of 10, 20 and 30, a gain of 35 reaches level
  // 2 with 5 left. The price event is raised for each of the two levels.
  GainExp<GoodsPriceLevel>(*record, type, exp, [&] {
    record->Unlock = PlayerLevel() >= record->UnlockLv;
    Raise(Events::UpdateGoodPrice);
  });
}

int GoodManager::GetGoodTypeNextNeed(int type, int level) const { return NextNeed<GoodsPriceLevel>(type, level); }

void GoodManager::UseUpgradePoint(int count) {
  if (NoneUseExp() > 0) SetUpgradePoint(NoneUseExp() - count);
}

void GoodManager::UpdateGoodType() {
  // An open type stays open here, even if ResetPlayerData has lowered the level before raising
  // this event.
  for (const GoodTypePtr& type : Type1LevelData()) type->Unlock |= type->UnlockLv <= PlayerLevel();
}

bool GoodManager::IsOpen(const Good& good) {
  switch (good.UnlockType) {
    case kUnlockByDealer: {
      const DealerPtr dealer = DealerManager::Instance().GetDealerData(good.Goods_Supplier);
      // At or above OpenOrder, so a good stays open as its dealer climbs; CheckNewGoods asks for
      // the exact level instead.
      return dealer && dealer->Unlock && dealer->Level >= good.OpenOrder;
    }
    case kUnlockByActivity: return ActivityManager::Instance().GetGoodUnlockState(good) >= OnlineData::kClaimed;
    default: return true;
  }
}

void GoodManager::CheckUnlockGoods() {
  for (const Good& good : Tables().GoodsList()) {
    // The list holds pointers into the table, so the table must outlive it. Leaving out goods
    // already listed keeps their chances in RandomGood equal.
    if (!Contains(_unlockList, &good) && IsOpen(good)) _unlockList.push_back(&good);
  }
}

const std::vector<const Good*>& GoodManager::GetUnlockGoods() {
  // Fills the list just for the first use; goods that open later wait for a call of
  // CheckUnlockGoods.
  if (_unlockList.empty()) CheckUnlockGoods();
  return _unlockList;
}

const Good& GoodManager::RandomGood() {
  // GetUnlockGoods also fills _unlockList, so the pick below has something to choose from.
  if (GetUnlockGoods().empty()) throw std::logic_error("no good is unlocked");
  return *Random::Pick(_unlockList);
}

std::vector<const Good*> GoodManager::CheckNewGoods(const DealerData& dealer) {
  const auto opened = FindAllTarget(&Tables().GoodsList(), [&](const Good& good) {
    // Call this once for a level: a good that has since been taken off the new list would match
    // again.
    return good.Goods_Supplier == dealer.Id && good.OpenOrder == dealer.Level && !JudgeNewGood(good.Id);
  });
  // The search comes first, because once marked, these goods would no longer count as newly
  // opened.
  AddNewGoods(opened);
  return opened;
}

bool GoodManager::JudgeNewGood(int goodId) const { return Contains(NewUnlockGoodList(), goodId); }

void GoodManager::AddNewGood(int goodId) {
  if (!JudgeNewGood(goodId)) NewUnlockGoodList().push_back(goodId);
}

void GoodManager::AddNewGoods(const std::vector<const Good*>& goods) {
  for (const Good* good : goods) AddNewGood(good->Id);
}

void GoodManager::RemoveNewGoods(const std::vector<int>& goodIds) {
  for (const int goodId : goodIds) RemoveNewGood(goodId);
}

REGISTER_COMPONENT(GoodManager);

}  // namespace market
