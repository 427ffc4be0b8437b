/*
 * Builds a ranking around the player's income out of random competitors. Each stage covers a range
 * of incomes and a block of places; DrawPlaces fills one with scores, sorts them and numbers them.
 * SetRankData finds the player's stage, gathers the lists for the board and compares the new place
 * with the saved ones. It needs the section table, which arrives through a callback set up in
 * Init.
 */
#include "model/goals/RankManager.h"

#include "engine/core/Random.h"
#include "model/config/JsonManager.h"
#include "model/core/Lists.h"
#include "model/core/Repair.h"
#include "model/core/Saving.h"
#include "model/player/PlayerDataManager.h"

namespace market {

namespace {

constexpr int kPlacesInList = 100;
constexpr int kTopShown = 10;
constexpr int kKeptNames = 4;
// The board shows this many rows up to the player's, so a player near a stage's top needs the stage above too.
constexpr int kRowsInView = 5;

void Append(std::vector<Rank>& list, const std::vector<Rank>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void RankManager::Init() {
  Publish();
  _undulate = Tables().GetCommonFloats("WordRankFluctuate");
  // GetTopRankList reads two values. Missing ones become 0, which leaves the top stage
  // unstretched.
  _undulate.resize(2);
  Saves().rankData = LoadOrNew<RankData>(PrefKeys::RankDataKey);
  Repair::Clamp("RankData.LastRank", Data().LastRank, 1, std::numeric_limits<int>::max());
  Repair::Clamp("RankData.BestRank", Data().BestRank, 1, std::numeric_limits<int>::max());
  JsonManager::LoadOnDemand<WordRankSection>(*this, std::bind_front(&RankManager::TakeSections, this));
  JsonManager::LoadOnDemand<WordRankName>(*this, std::bind_front(&RankManager::TakeNames, this));
}

void RankManager::SaveData() { SaveAndFlush(PrefKeys::RankDataKey, Data()); }

// The first row is no stage; it only bounds the second.
void RankManager::TakeSections(const std::vector<WordRankSection>& rows) {
  const int stages = static_cast<int>(rows.size()) - 1;
  // _sections stays empty here, which is what SetRankData checks before it ranks anyone.
  if (stages < 1) return Log::Error("{0}.json第2行：至少需要一个段位", WordRankSection::kTable);
  _sections = rows;
  _maxStage = rows.back().Section_Id;
  // Six rows make five stages, so a total of 10000 would give each 2000 places.
  _stageCount = Tables().GetCommonInt("WordRankTotalRanking") / stages;
}

void RankManager::TakeNames(const std::vector<WordRankName>& rows) {
  for (const WordRankName& row : rows) {
    if (!row.Name_prefix.empty()) _firstName.push_back(row.Name_prefix);
    if (!row.Name_Suffix.empty()) _lastName.push_back(row.Name_Suffix);
  }
}

std::string RankManager::RandomName() const {
  std::string name;
  for (const auto* pool : {&_firstName, &_lastName}) {
    if (!pool->empty()) name += Random::Pick(*pool);
  }
  return name;
}

// `no` counts from 1. Names are drawn up to that place once and saved, so the same names return in
// later runs.
std::string RankManager::GetTopName(int no) {
  auto& names = Data().RankNameList;
  if (std::ssize(names) < no) {
    while (std::ssize(names) < no) names.push_back(RandomName());
    SaveData();
  }
  return names.at(no - 1);
}

std::vector<Rank> RankManager::DrawPlaces(int stage, float stretch, const Rank* self) const {
  const auto row = std::ranges::find(_sections, stage, &WordRankSection::Section_Id);
  if (row == _sections.end() || row == _sections.begin()) {
    throw std::out_of_range(Format("{0}.json中不包含：{1}", WordRankSection::kTable, stage));
  }
  // The stage starts where the row before it ends. With limits of 1000 and 2000 and a stretch of
  // 1, scores run from 1000 to 1999, below the income at which StageOfIncome moves on.
  const auto low = static_cast<float>(row[-1].Section_ValueMax);
  const float high = stretch * static_cast<float>(row->Section_ValueMax) - 1;

  std::vector<Rank> places;
  // The player takes one of the hundred places, so one fewer is made up.
  for (int i = self ? 1 : 0; i < kPlacesInList; ++i)
    places.push_back({.Name = RandomName(), .Score = Random::Range(low, high)});
  if (self) places.push_back(*self);
  std::ranges::stable_sort(places, std::greater(), &Rank::Score);
  // The stages above come first: with top stage 6 and 2000 places each, stage 4 starts at 2 * 2000
  // + 1 = 4001.
  for (int no = (_maxStage - stage) * _stageCount; Rank & place : places) place.No = ++no;
  return places;
}

std::vector<Rank> RankManager::GetStageRankList(int stage, const Rank* self) const {
  return DrawPlaces(stage, 1, self);
}

std::vector<Rank> RankManager::GetTopRankList(const Rank* self) {
  std::vector<Rank> places = DrawPlaces(_maxStage, Random::Range(_undulate[0], _undulate[1]) + 1, self);
  for (Rank& place : std::span(places).first(kKeptNames)) {
    // A player among these places keeps their own name; the stored name for that place stays in
    // the list for another time.
    if (!place.Self) place.Name = GetTopName(place.No);
  }
  return places;
}

// An income equal to a stage's limit belongs to the next stage, and one beyond the last limit to
// the top stage. The search skips the first row, so the sections must be loaded.
int RankManager::StageOfIncome(double income) const {
  const auto row = std::find_if(_sections.begin() + 1, _sections.end(),
                                [&](const auto& section) { return section.Section_ValueMax > income; });
  return row == _sections.end() ? _maxStage : row->Section_Id;
}

int RankManager::StageOfPlace(int place) const {
  // With 2000 places a stage, place 2000 gives the top stage and 2001 the one below. Places past
  // the total fall into the lowest stage.
  return std::max(_maxStage - (_stageCount > 0 ? (place - 1) / _stageCount : 0), _sections[1].Section_Id);
}

// For a player below the top stage: every stage between the last place and the new one, by place.
std::vector<Rank> RankManager::PlacesAround(const Rank& self, int stage, const std::vector<Rank>& top) const {
  const std::vector<Rank> own = GetStageRankList(stage, &self);
  const int before = StageOfPlace(Data().LastRank);
  const bool nearItsTop = std::any_of(own.begin(), own.begin() + kRowsInView, std::mem_fn(&Rank::Self));

  std::vector<Rank> places;
  // Goes from the best stage down, so that places ascend: from stage 5 to stage 3 it lists 5, 4
  // and 3. `own` and `top` are reused because a fresh draw would bring other shops, and for `own`
  // would lose the player.
  for (int each = std::max(before, nearItsTop ? stage + 1 : stage); each >= std::min(before, stage); --each) {
    Append(places, each == stage ? own : each == _maxStage ? top : GetStageRankList(each));
  }
  return places;
}

void RankManager::SetRankData(double value) {
  if (_sections.empty()) return Log::Error("{0}.json未加载", WordRankSection::kTable);
  RankData& record = Data();
  const Rank self{
      .Name = PlayerDataManager::Instance().Data().MarketName, .Score = static_cast<float>(value), .Self = true};
  const int stage = StageOfIncome(value);
  const std::vector<Rank> top = GetTopRankList(stage == _maxStage ? &self : nullptr);
  if (stage == _maxStage) {
    _board.cur = top;
    for (int passed = StageOfPlace(record.LastRank); passed < stage; ++passed)
      Append(_board.cur, GetStageRankList(passed));
  } else {
    _board.cur = PlacesAround(self, stage, top);
  }
  _board.top.assign(top.begin(), top.begin() + kTopShown);
  _board.self = *FindBy(_board.cur, &Rank::Self, true);

  const int place = _board.self.No;
  // LastRank changes only now, since the lists above were chosen by the old place.
  _board.last = std::exchange(record.LastRank, place);
  _board.up = place < _board.last;
  _board.change = std::abs(place - _board.last);
  // Compared before BestRank is updated. Going from 4200 to 3950 with a best of 4000 gives up, a
  // change of 250 and a new best.
  _board.breaking = place < record.BestRank;
  _board.best = record.BestRank = std::min(place, record.BestRank);
  SaveData();
}

REGISTER_COMPONENT(RankManager);

}  // namespace market
