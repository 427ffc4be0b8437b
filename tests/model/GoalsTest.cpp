/*
 * Covers the longer goals: tasks, battles against a rival, rewards for time played and the income
 * ranking. Battles advance by whole periods, with takings booked directly instead of through
 * customers. Rewards advance by frames and by moving the clock, and the ranking by setting
 * incomes. Several tests restart the game in between to see what is kept.
 */
#include "model/ModelTest.h"

namespace market {

namespace {

using testing::ElementsAre;

constexpr double kDay = 24 * 3600;

class GoalsTest : public SmallGameTest {
 protected:
  static ActivityManager& Activity() { return ActivityManager::Instance(); }

  // The sale is booked after closing and before Settle, which reads the battle result ahead of
  // ending the cycle.
  PKResult PlayPeriod(double takings) {
    RunOpeningHours();
    Customers().BookSale(takings);
    return Settle();
  }

  // The board belongs to the manager, so a caller that needs it after another income or a restart
  // has to copy the part it compares.
  static const RankBoard& RankFor(double income) {
    RankManager::Instance().SetRankData(income);
    return RankManager::Instance().GetRankList();
  }
};

TEST_F(GoalsTest, TasksOfOneKindShareTheirCounter) {
  Tasks().AddTask(TaskType::Checkout, 12);
  Tasks().GetTaskReward();
  Tasks().GetTaskReward();
  EXPECT_EQ(Player().Data().Money, 107);
  EXPECT_EQ(Tasks().GetCurrentTask().count, 12);
  Tasks().AddTask(TaskType::Checkout, 18);
  // The first two rewards brought the money from 100 to 107; this pair adds 9 more.
  Tasks().GetTaskReward();
  Tasks().GetTaskReward();
  EXPECT_EQ(Player().Data().Money, 116);
  EXPECT_TRUE(Tasks().JudgeTask());
}

TEST_F(GoalsTest, ABattleIsWonByReachingTheTargetWhateverTheRivalScores) {
  EXPECT_FALSE(PlayPeriod(1000).isPK);
  // The handicap costs a quarter of the takings: 99.9 counts as 74.925 and misses 75, while 100
  // counts as exactly 75. The rival's 500 plays no part.
  EXPECT_FALSE(PlayPeriod(99.9).pkResult) << "a quarter does not count";
  EXPECT_EQ(Battles().Data().PKCount, 1);
  EXPECT_EQ(Battles().GetPKProgress().enemy, 500);
  EXPECT_EQ(Battles().GetPKInfo().time, 1);

  EXPECT_FALSE(PlayPeriod(0).isPK);
  EXPECT_TRUE(PlayPeriod(100).pkResult);
  EXPECT_EQ(Battles().Data().PKCount, 0);
  EXPECT_EQ(Tasks().GetTask(TaskType::DefeatEnemy).Process, 1);

  Battles().RemovePlayerDebuff();
  EXPECT_TRUE(PlayPeriod(100).pkResult);
  EXPECT_TRUE(Battles().GetPKInfo().complete);
  // The second win completes this rival and moves on to the next, and the period after it holds no
  // battle.
  EXPECT_EQ(Battles().Pk()->ID, 2);
  EXPECT_FALSE(PlayPeriod(1000).isPK);
}

TEST_F(GoalsTest, ARefusedHandicapStaysAwayUntilTheNextBattle) {
  PlayPeriod(0);
  Battles().RemovePlayerDebuff();
  Relaunch();
  EXPECT_FALSE(Battles().Data().PlayerDebuff);
  EXPECT_THAT(screens->calls, testing::Not(testing::Contains("battle call")));
  // Without the handicap 75 is enough. Once this battle is over the handicap applies again.
  EXPECT_TRUE(PlayPeriod(75).pkResult);
  EXPECT_TRUE(Battles().Data().PlayerDebuff);
}

TEST_F(GoalsTest, ADaysRewardIsEarnedBySecondsOfPlay) {
  const OnlineDataPtr today = Activity().GetCanClimedData();
  Activity().GetOnlineNormalReward(*today);
  // A single long frame counts as one second, and further on the count stops at 5, when the reward
  // becomes due.
  Frame(3);
  EXPECT_EQ(today->Seconds, 1);
  EXPECT_FALSE(Activity().GetOnlineAcitvityState().red);
  Wait(10);
  EXPECT_EQ(today->Seconds, 5);
  EXPECT_TRUE(Activity().GetOnlineAcitvityState().red);

  Hear(Events::UpdateGoodPrice);
  // Day 1 is claimed twice but raises the event and adds its profit once.
  for (const int day : {1, 1, 2}) Activity().GetOnlineAllReward(*Activity().GetOnlineData(day));
  EXPECT_EQ(events.size(), 2u);
  EXPECT_FALSE(Activity().GetOnlineAcitvityState().open);
  EXPECT_FLOAT_EQ(Activity().GetProfit(), 0.07f);
}

TEST_F(GoalsTest, TheActivityMovesOnOneDayAtATimeAndStaysOnItsLast) {
  Quit();
  // The shift must come after Quit, which sets now from the running clock. Five days away still
  // open just the next day.
  now += 5 * kDay;
  Launch();
  Wait(3);
  EXPECT_EQ(Activity().GetOnlineData(1)->State, OnlineData::kClosed);
  EXPECT_EQ(Activity().GetOnlineData(2)->Seconds, 0) << "a new day counts only once it has been looked at";
  // This call is the look that starts day 2, so its seconds count from here.
  EXPECT_EQ(Activity().GetCanClimedData()->Day, 2);
  Wait(3.1);
  EXPECT_EQ(Activity().GetOnlineData(2)->Seconds, 3);

  ShiftClock(kDay);
  EXPECT_EQ(Activity().GetCanClimedData()->Day, 1);
  EXPECT_EQ(Activity().Data().Day, 2);
}

TEST_F(GoalsTest, TheRankingShowsEveryStagePassed) {
  struct Case {
    double income;
    int place, firstShown, lastShown;
    bool up, breaking;
  };
  // Four stages of 2,500 places. An income on a stage's lower bound comes last in it, one just under its upper bound
  // first.
  const Case cases[] = {{1000, 5100, 5001, 7600, true, true},
                        {1000, 5100, 5001, 5100, false, false},
                        {1999.5, 5001, 2501, 5100, true, true},
                        {9000, 1, 1, 2600, true, true},
                        {0, 7600, 1, 7600, false, false}};
  // The cases depend on their order, since each board is compared with the place before it. Going
  // from 5100 to 5001 is a change of 99, and repeating an income gives 0.
  for (int last = RankData::kStartRank; const Case& each : cases) {
    SCOPED_TRACE(each.income);
    const RankBoard& board = RankFor(each.income);
    EXPECT_THAT((std::array{board.self.No, board.cur.front().No, board.cur.back().No, board.last, board.change}),
                ElementsAre(each.place, each.firstShown, each.lastShown, last, std::abs(each.place - last)));
    EXPECT_EQ(board.up, each.up);
    EXPECT_EQ(board.breaking, each.breaking);
    EXPECT_EQ(board.top.size(), 10u);
    last = each.place;
  }
}

TEST_F(GoalsTest, TheTopFourKeepTheirNames) {
  const std::vector<Rank> before = RankFor(0).top;
  // Kill skips the save on quitting, so the names must have been stored when the board was made.
  Kill();
  Launch();
  const std::vector<Rank> after = RankFor(9000).top;
  EXPECT_EQ(after[0].Name, "我的超市");
  // The player takes slot 0 without pushing the others down, so equal indexes can be compared.
  for (const int i : {1, 2, 3}) EXPECT_EQ(after[i].Name, before[i].Name);
}

}  // namespace

}  // namespace market
