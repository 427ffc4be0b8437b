/*
 * Fills the configuration tables from JSON assets and answers lookups and random draws on them.
 * LoadJson queues each table of the tuple; when its asset arrives, the rows are read and the
 * columns used as divisors are checked at once. UnreadTables is meaningful only after that queue
 * has run, since a table still on its way counts as unread. LoadOnDemand bypasses the tuple and
 * hands its rows to a callback without keeping them.
 */
#include "model/config/JsonManager.h"

#include "framework/assets/ResourcesManager.h"
#include "model/core/WeightedDraw.h"

namespace market {

namespace {

constexpr char kTableFolder[] = "Assets/Arts/Jsons/";

// The fallback for tables without a checked column; a plain overload for the exact table type wins
// over it. New overloads must stand above Load, or its call does not see them and this empty one
// is taken silently.
template <class Row>
void CheckDivisors(Table<Row>&) {}

void CheckDivisors(Table<Good>& goods) {
  goods.RequirePositive("Goods_ChestNum", &Good::Goods_ChestNum);
  goods.RequirePositive("Goods_Stacked", &Good::Goods_Stacked);
}

void CheckDivisors(Table<Pk>& rivals) { rivals.RequirePositive("Pk_PlayerTarget", &Pk::Pk_PlayerTarget); }

void CheckDivisors(Table<Task>& tasks) { tasks.RequirePositive("Task_Value", &Task::Task_Value); }

void CheckDivisors(Table<OnlineActivity>& days) { days.RequirePositive("Time", &OnlineActivity::Time); }

void CheckDivisors(Table<Level>& levels) {
  levels.RequirePositive("Level_Exp", &Level::Level_Exp);
  levels.RequirePositive("Time", &Level::Time);
  levels.RequirePositive("Level_CustomerNumber", &Level::Level_CustomerNumber);
  levels.RequirePositive("Level_CustomerGoodCount", &Level::Level_CustomerGoodCount);
  levels.RequirePositive("SaltFish_GoodMaxPrice", &Level::SaltFish_GoodMaxPrice);
}

// The values here are text, so RequirePositive cannot serve. Text that is no integer counts as 0
// and is reported too; the row itself is left as it is.
void CheckDivisors(Table<Common>& constants) {
  for (std::size_t i = 0; i < constants.Rows().size(); ++i) {
    const Common& row = constants.Rows()[i];
    if (row.Name == "OneBoxDeliveryTime" && Parse<int>(row.Value).value_or(0) <= 0)
      constants.ReportDivisor(i, row.Name);
  }
}

template <class Number>
Number ParseConstant(std::string_view name, std::string_view text) {
  const auto number = Parse<Number>(text);
  if (!number) Log::Error("Common.json中{0}不是数字：\"{1}\"", name, text);
  return number.value_or(0);
}

// A bad piece becomes 0 instead of being dropped, so the others keep their index: "3|x|5" gives 3,
// 0, 5.
template <class Number>
std::vector<Number> ParseConstants(std::string_view name, std::string_view text) {
  std::vector<Number> numbers;
  for (const std::string& piece : Split(text, '|')) numbers.push_back(ParseConstant<Number>(name, piece));
  return numbers;
}

template <class Row>
const Row& RandomRow() {
  // The reference returned below points into the stored table, so it outlives this call.
  const auto& rows = Tables().Rows<Row>();
  if (rows.empty()) throw std::runtime_error(Format("{0}.json没有内容", Row::kTable));
  return Random::Pick(rows);
}

}  // namespace

template <class Row>
void JsonManager::Load(Table<Row>& table) {
  // The callback runs after Load has returned; capturing the table by reference works because it
  // is a member of this singleton. Without an asset the table stays unloaded, and the check finds
  // no rows.
  ResourcesManager::Instance().PreloadOnloading<TextAsset>(Row::kTable, *this, [&table](const auto& asset) {
    if (asset) table.Read(asset->text);
    CheckDivisors(table);
  });
}

void JsonManager::LoadJson() {
  // The comma fold runs left to right, so the queue follows the order of the tuple.
  std::apply([this](auto&... table) { (Load(table), ...); }, _tables);
}

std::vector<std::string> JsonManager::UnreadTables() const {
  std::vector<std::string> names;
  std::apply(
      [&names](const auto&... table) {
        ((table.Loaded() ? void() : names.push_back(Format("{0}.json", table.FileName()))), ...);
      },
      _tables);
  return names;
}

// The table lives only inside the callback, so `arrived` must copy what it wants to keep. It is
// called even when the asset is missing or unreadable, then with an empty list.
template <class Row>
void JsonManager::LoadOnDemand(Owner& owner, std::function<void(const std::vector<Row>&)> arrived) {
  const std::string location = std::string(kTableFolder) + Row::kTable;
  ResourcesManager::Instance().LoadAsync<TextAsset>(location, owner, [arrived](const auto& asset) {
    Table<Row> table;
    if (asset) table.Read(asset->text);
    arrived(table.Rows());
  });
}

// The template's body is in this source file, so each row type used elsewhere needs an
// instantiation here, or linking fails.
template void JsonManager::LoadOnDemand(Owner&, std::function<void(const std::vector<SupermarketName>&)>);
template void JsonManager::LoadOnDemand(Owner&, std::function<void(const std::vector<WordRankSection>&)>);
template void JsonManager::LoadOnDemand(Owner&, std::function<void(const std::vector<WordRankName>&)>);

void JsonManager::ThrowMissing(std::string_view table, int key) {
  throw std::out_of_range(Format("{0}.json中不包含：{1}", table, key));
}

std::string JsonManager::GetCommon(std::string_view name) const {
  const Common* row = Find<Common>(name);
  return row ? row->Value : "";
}

// The text is parsed anew at each call, so a bad value is logged each time.
int JsonManager::GetCommonInt(std::string_view name) const { return ParseConstant<int>(name, GetCommon(name)); }

float JsonManager::GetCommonFloat(std::string_view name) const { return ParseConstant<float>(name, GetCommon(name)); }

std::vector<int> JsonManager::GetCommonInts(std::string_view name) const {
  return ParseConstants<int>(name, GetCommon(name));
}

std::vector<float> JsonManager::GetCommonFloats(std::string_view name) const {
  return ParseConstants<float>(name, GetCommon(name));
}

// Relies on rows in ascending GoodPrice, as the first match wins. With brackets 50, 100 and 500, a
// bill of 50.5 or 100 gets the 100 row, and 600 gets null.
const Cash* JsonManager::GetCash(double value) const {
  return std::get<Table<Cash>>(_tables).FindIf(
      [&](const Cash& row) { return static_cast<double>(row.GoodPrice) >= value; });
}

// Goods_Weights is not consulted here.
const Good& JsonManager::RandomGood() const { return RandomRow<Good>(); }
const SaltFishCustomerEnterWord& JsonManager::RandomEnterWord() const { return RandomRow<SaltFishCustomerEnterWord>(); }
const SaltFishCustomerFirstWord& JsonManager::RandomFirstWord() const { return RandomRow<SaltFishCustomerFirstWord>(); }
const SaltFishPlayerWord& JsonManager::RandomPlayerWord() const { return RandomRow<SaltFishPlayerWord>(); }
const SaltFishGoodPrefix& JsonManager::RandomGoodPrefix() const { return RandomRow<SaltFishGoodPrefix>(); }

const SaltFishCustomerRebutWord& JsonManager::RandomCustomerRebutWord() const {
  return RandomRow<SaltFishCustomerRebutWord>();
}

const SaltFishCustomerAgreeWord& JsonManager::RandomCustomerAgreeWord() const {
  return RandomRow<SaltFishCustomerAgreeWord>();
}

const SaltFishCustomerBuyWord& JsonManager::RandomCustomerBuyWord() const {
  return RandomRow<SaltFishCustomerBuyWord>();
}

const SaltFishCustomerSuccessWord& JsonManager::RandomCustomerSuccessWord() const {
  return RandomRow<SaltFishCustomerSuccessWord>();
}

const SaltFishCustomerFailWord& JsonManager::RandomCustomerFailWord() const {
  return RandomRow<SaltFishCustomerFailWord>();
}

const SaltFishGoodPriceSection& JsonManager::RandomPriceSection() const {
  const auto& sections = Rows<SaltFishGoodPriceSection>();
  const auto* drawn = DrawByWeight(sections, &SaltFishGoodPriceSection::Weight);
  // Nothing drawn means falling back to the first row; on an empty table at(0) throws
  // std::out_of_range, not the std::runtime_error of RandomRow.
  return drawn ? *drawn : sections.at(0);
}

}  // namespace market
