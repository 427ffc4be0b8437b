// The world ranking by period income. The other shops are made up on the spot; only the player's place and the names
// at the very top are kept.
#pragma once

#include "model/config/CampaignRows.h"
#include "model/core/ModelManager.h"

namespace market {

struct RankData {
  static constexpr int kStartRank = 10000;

  int LastRank = kStartRank;
  int BestRank = kStartRank;
  std::vector<std::string> RankNameList;

  void Fields(Archive& a) { a("LastRank", LastRank)("BestRank", BestRank)("RankNameList", RankNameList); }
};

struct Rank {
  int No = 0;
  std::string Name;
  float Score = 0;
  bool Self = false;
};

// How the last settlement came out.
struct RankBoard {
  std::vector<Rank> top;  // the first ten places
  std::vector<Rank> cur;  // the player's stage and those passed on the way to it
  Rank self;
  int last = RankData::kStartRank;  // the place before
  bool up = false;
  int change = 0;
  bool breaking = false;  // a new best place
  int best = RankData::kStartRank;
};

class RankManager : public ModelManager<RankManager> {
 public:
  void Init();
  void SaveData();

  RankData& Data() const { return *Saves().rankData; }

  // Places the player by the period's income, and saves.
  void SetRankData(double value);
  const RankBoard& GetRankList() const { return _board; }

  std::string GetTopName(int no);
  // A hundred places each, `self` among them if given.
  std::vector<Rank> GetTopRankList(const Rank* self = nullptr);
  std::vector<Rank> GetStageRankList(int stage, const Rank* self = nullptr) const;

 private:
  void TakeSections(const std::vector<WordRankSection>& rows);
  void TakeNames(const std::vector<WordRankName>& rows);
  std::string RandomName() const;
  std::vector<Rank> DrawPlaces(int stage, float stretch, const Rank* self) const;
  std::vector<Rank> PlacesAround(const Rank& self, int stage, const std::vector<Rank>& top) const;
  int StageOfIncome(double income) const;
  int StageOfPlace(int place) const;

  std::vector<WordRankSection> _sections;
  std::vector<std::string> _firstName, _lastName;
  std::vector<float> _undulate;
  int _maxStage = 0;
  int _stageCount = 0;  // places in a stage
  RankBoard _board;
};

}  // namespace market
