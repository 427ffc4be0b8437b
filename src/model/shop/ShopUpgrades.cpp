// ShopManager's upgrade tracks and assistant features.
#include "framework/events/EventManager.h"
#include "model/flow/DateManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/shop/ShopManager.h"
#include "model/stock/CartManager.h"

namespace market {

namespace {

using Value = SupermarketUpValue;
using Price = SupermarketUpValueConsume;

// Each track pairs the column that holds a level's value with the column that holds its price. The
// level itself lives in ShopData and is handed in on each call.
constexpr Track kCapacity{&Value::Value_Container, &Price::Consume_Container};
constexpr Track kGoodsShelf{&Value::Value_HallContainer, &Price::Consume_HallContainer};
constexpr Track kFreezing{&Value::Value_FreezeLattice, &Price::Consume_FreezeLattice};
constexpr Track kRefrigerate{&Value::Value_RefrigerateLattice, &Price::Consume_RefrigerateLattice};
constexpr Track kProfit{&Value::Value_PriceUpPercentage, &Price::Consume_PriceUpPercentage};
constexpr Track kReplenishment{&Value::Value_OneLoadGood, &Price::Consume_OneLoadGood};

}  // namespace

// Has to run before a level is used to look up a value, which is why LoadData calls it ahead of
// the goods.
void ShopManager::RepairLevels() {
  ShopData& shop = Data();
  kCapacity.RepairLevel("ShopData.CapacityLevel", shop.CapacityLevel);
  kGoodsShelf.RepairLevel("ShopData.GoodsShelfLevel", shop.GoodsShelfLevel);
  kFreezing.RepairLevel("ShopData.FreezingLevel", shop.FreezingLevel);
  kRefrigerate.RepairLevel("ShopData.RefrigerateLevel", shop.RefrigerateLevel);
  kProfit.RepairLevel("ShopData.ProfitLevel", shop.ProfitLevel);
  kReplenishment.RepairLevel("ShopData.ReplenishmentLevel", shop.ReplenishmentLevel);
}

void ShopManager::GetLevelState() {
  UpdateGoodsShelfList();
  OpenColdCells(kFrozenShelf, kFreezing.At(Data().FreezingLevel));
  OpenColdCells(kRefrigeratedShelf, kRefrigerate.At(Data().RefrigerateLevel));
}

// Adds shelves until the level's number is reached and removes none. Going back to a lower level
// therefore needs ResetShelves first.
void ShopManager::UpdateGoodsShelfList() {
  ShopData& shop = Data();
  while (std::ssize(shop.GoodsShelfList) < kGoodsShelf.At(shop.GoodsShelfLevel)) shop.AddShelf();
}

void ShopManager::OpenColdCells(int type, int count) {
  // Counts through all cells of the type across its shelves. With a count of 8, the first shelf's
  // six cells and two of the second are open and the other 16 locked. Each lock is written anew,
  // so a lower count also locks cells again.
  for (int number = 0; const CellPtr& cell : Data().Cells(type)) cell->Lock = ++number > count;
}

TrackInfo<> ShopManager::GetCapacityInfo() const { return kCapacity.Info(Data().CapacityLevel); }
TrackInfo<> ShopManager::GetGoodsShelfInfo() const { return kGoodsShelf.Info(Data().GoodsShelfLevel); }
TrackInfo<> ShopManager::GetFreezingInfo() const { return kFreezing.Info(Data().FreezingLevel); }
TrackInfo<> ShopManager::GetRefrigerateInfo() const { return kRefrigerate.Info(Data().RefrigerateLevel); }
TrackInfo<float> ShopManager::GetProfitInfo() const { return kProfit.Info(Data().ProfitLevel); }
TrackInfo<> ShopManager::GetReplenishmentInfo() const { return kReplenishment.Info(Data().ReplenishmentLevel); }

void ShopManager::UpgradeCapacity() {
  if (!kCapacity.Advance(Data().CapacityLevel)) return;
  // Capacity is stored in the cells, so those that hold a good get the new value here. Empty ones
  // get theirs when a good is put on them.
  for (const CellPtr& cell : Data().AllCells()) {
    if (const Good* good = cell->Good()) cell->Capacity = GetGoodCapacity(*good);
  }
  Raise(Events::UpdateShelf);
}

void ShopManager::UpgradeGoodsShelf() {
  if (!kGoodsShelf.Advance(Data().GoodsShelfLevel)) return;
  // The shelves are added before the events, so that listeners already find them in the list.
  UpdateGoodsShelfList();
  Raise(Events::ReInitGoodsShelf);
  Raise(Events::UpdateShelf);
}

void ShopManager::UpgradeFreezing() {
  if (!kFreezing.Advance(Data().FreezingLevel)) return;
  // The level only says how many cells are open; the locks have to be brought in line with it
  // here.
  OpenColdCells(kFrozenShelf, kFreezing.At(Data().FreezingLevel));
  Raise(Events::UpdateShelf);
}

void ShopManager::UpgradeRefrigerate() {
  if (!kRefrigerate.Advance(Data().RefrigerateLevel)) return;
  OpenColdCells(kRefrigeratedShelf, kRefrigerate.At(Data().RefrigerateLevel));
  Raise(Events::UpdateShelf);
}

void ShopManager::UpgradeProfit() {
  // UpdateGoodPrice rewrites the stored prices and raises UpdateShelf itself, so no event is
  // needed here.
  if (kProfit.Advance(Data().ProfitLevel)) UpdateGoodPrice();
}

// Nothing is stored besides the level: GetReplenishmentCount looks the value up on each call, so
// the new one counts at once.
void ShopManager::UpgradeReplenishment() { kReplenishment.Advance(Data().ReplenishmentLevel); }

float ShopManager::GetProfitRate() const { return kProfit.At(Data().ProfitLevel); }

int ShopManager::GetReplenishmentCount() const { return kReplenishment.At(Data().ReplenishmentLevel); }

float ShopManager::GetGoodsShelfRent() const {
  // The rent follows the level, not the number of shelves that stand on the floor.
  return static_cast<float>(RunningCost(&SupermarketExpenses::Expenses_HallContainer, Data().GoodsShelfLevel));
}

float ShopManager::GetElectricCharge() const {
  return static_cast<float>(RunningCost(&SupermarketExpenses::Expenses_FreezeLattice, Data().FreezingLevel) +
                            RunningCost(&SupermarketExpenses::Expenses_RefrigerateLattice, Data().RefrigerateLevel));
}

bool ShopManager::GetUpgradeState() const {
  if (DateManager::Instance().SubPeriod(1) <= 0) return false;
  return AnyAffordable(PlayerDataManager::Instance().Data().Money, GetProfitInfo(),
                       CartManager::Instance().GetCartInfo(), GetGoodsShelfInfo(), GetReplenishmentInfo(),
                       GetRefrigerateInfo(), GetFreezingInfo(), GetCapacityInfo());
}

void ShopManager::AnalyzeAIData() {
  auto& features = Data().AIDict;
  // The keys are copied because the loop removes entries. The copy then also shows whether any
  // were lost: {1, 2} that comes through whole is left as it is, while {1, 2, 99} without a row
  // for 99 loses it and is filled up from the table.
  const std::vector<int> loaded = features.Keys();
  for (const int id : loaded) {
    // AI() looks up the row by Id, so the key is written there before the check.
    features[id].Id = id;
    if (Repair::IsUnknown("AIData", id, features[id].AI() != nullptr)) features.Remove(id);
  }
  // Only a new dictionary, or one that was damaged, is filled from the table.
  if (!loaded.empty() && features.Keys() == loaded) return;
  for (const AiFunction& row : Tables().AiList()) {
    // Entries that survived keep their state. A new one takes Open from the old flag, so a feature
    // already bought is not sold again.
    if (!features.ContainsKey(row.Ai_Id)) features.Add(row.Ai_Id, {.Id = row.Ai_Id, .Open = GetAIOpenState(row.Ai_Id)});
  }
}

AIData* ShopManager::FindAI(int id) const {
  auto& features = Data().AIDict;
  AIData* feature = features.TryGetValue(id);
  // An empty dictionary is passed over in silence; only an id missing from a filled one is logged.
  // Callers must be ready for nullptr.
  if (!feature && features.Count() > 0) Log::Error("ShopData.AIDict中不含id：{0}", id);
  return feature;
}

// Reads the flag in ShopData, whereas GetAIUseState reads the dictionary entry. OpenAI has to set
// both, or the two would disagree.
bool ShopManager::GetAIOpenState(int id) const {
  const bool* flag = Data().FeatureFlag(id);
  return flag && *flag;
}

bool ShopManager::GetAIUseState(int id) const {
  const AIData* feature = FindAI(id);
  return feature && feature->Open && feature->UseState == 1;
}

void ShopManager::OpenAI(int id) {
  if (bool* flag = Data().FeatureFlag(id)) *flag = true;
  if (AIData* feature = FindAI(id)) {
    feature->Open = true;
    // A feature is switched on as soon as it is bought.
    feature->UseState = 1;
  }
}

void ShopManager::UseAI(int id, bool use) {
  // Does not look at Open. Switching on a feature that was not bought has no effect in
  // GetAIUseState, which asks for both.
  if (AIData* feature = FindAI(id)) feature->UseState = use ? 1 : 0;
}

bool ShopManager::GetAIUpgradeState() const {
  return std::ranges::any_of(Data().AIDict.Values(), [](const AIData& feature) {
    // An entry without a table row has no price and is skipped before Ai_Gold is read.
    return !feature.Open && feature.AI() && PlayerDataManager::Instance().JudgeMoney(feature.AI()->Ai_Gold);
  });
}

}  // namespace market
