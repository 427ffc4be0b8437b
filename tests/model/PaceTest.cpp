// Whole campaigns on the shipped tables. With PACE_REPORT set in the environment, each prints its periods.
#include <cstdlib>

#include "model/SimulatedPlayer.h"

namespace market {

namespace {

// kEarliestEnd is the first period in which the last rival may fall. kLatestEnd caps the campaign,
// so a player who gets stuck ends the run instead of looping for good.
constexpr int kEarliestEnd = 60, kLatestEnd = 110;

void Print(const PeriodReport& report) {
  fmt::print(
      "period {:3} level {:2} {:3.0f}s income {:6.0f} money {:6.0f} spare {:6.0f} bought {} goods {:3} unplaced {:2} "
      "served {:3.0f}% by hand {:2} taps {:2} task {:2}",
      report.period, report.level, report.seconds, report.income, report.money, report.spare, report.upgradesBought,
      report.goodsUnlocked, report.goodsWithoutCell, report.picksServed * 100, report.servedByHand, report.taps,
      report.task);
  if (report.rival != 0)
    fmt::print(" rival {} score {:.0f} {}", report.rival, report.score, report.won ? "won" : "lost");
  fmt::print("\n");
}

class PaceTest : public ModelTest, public testing::WithParamInterface<int> {
 protected:
  std::vector<PeriodReport> Play(bool upgrades, const std::function<bool()>& finished) {
    seed = GetParam();
    Launch();
    SimulatedPlayer player(
        *screens, [this](double seconds) { Frame(seconds); }, upgrades);
    std::vector<PeriodReport> periods;
    // The condition is asked before each period, so a campaign stops between periods. With one
    // that stays false, as in the second test, 110 periods are played.
    while (std::ssize(periods) < kLatestEnd && !finished()) {
      periods.push_back(player.PlayPeriod());
      if (std::getenv("PACE_REPORT")) Print(periods.back());
    }
    return periods;
  }
};

TEST_P(PaceTest, ADiligentPlayerBeatsEveryRivalAndFinishesEveryTask) {
  const auto periods = Play(true, [] { return Battles().GetPKInfo().complete && Tasks().JudgeTask(); });
  EXPECT_TRUE(Tasks().JudgeTask()) << "stuck at task " << Tasks().Data().CurrentId;
  EXPECT_TRUE(FindBy(periods, &PeriodReport::rival, 1)->won);

  const auto victory =
      std::ranges::find_if(periods, [](const auto& each) { return each.won && each.rival == PKManager::kRivalCount; });
  // Fatal, because the lines below dereference victory.
  ASSERT_NE(victory, periods.end()) << "stuck at rival " << Battles().Data().Id;
  EXPECT_GE(victory->period, kEarliestEnd);

  // Starts at the second period because each[-1] is read, and stops at victory because unfinished
  // tasks may keep the campaign going. Two neighbouring periods need at least one upgrade between
  // them. The division is in integers: 25 unlocked goods allow 2 + 2 = 4 without a cell.
  for (auto each = periods.begin() + 1; each <= victory; ++each) {
    SCOPED_TRACE(Format("period {0}", each->period));
    EXPECT_GT(each->upgradesBought + each[-1].upgradesBought, 0);
    EXPECT_LE(each->goodsWithoutCell, 2 + each->goodsUnlocked / 10);
  }
}

TEST_P(PaceTest, APlayerWhoNeverUpgradesIsStuckByTheFourthRival) {
  Play(false, [] { return false; });
  EXPECT_LE(Battles().Data().Id, 4);
}

// Range leaves out its end, so the seeds are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Seeds, PaceTest, testing::Range(1, 6));

}  // namespace

}  // namespace market
