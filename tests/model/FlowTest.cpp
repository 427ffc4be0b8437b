#include "model/ModelTest.h"

namespace market {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using FlowTest = SmallGameTest;

TEST_F(FlowTest, TheCalendarNumbersAndNamesItsPeriods) {
  // A month has three periods, so 36 ends the first year and 37 begins the second. The numbers
  // must ascend because the loop can only move the calendar forward.
  const std::pair<int, const char*> names[] = {{1, "1月上旬"}, {6, "2月下旬"}, {36, "12月下旬"}, {37, "1年1月上旬"}};
  for (const auto& [number, name] : names) {
    while (!Calendar().EqualsPeriod(number)) Calendar().FinishOneCycle();
    EXPECT_EQ(Calendar().DateToString(), name);
  }
  EXPECT_EQ(ToJson(Calendar().Date()), R"({"Year":1,"Month":1,"Period":0,"TotalTime":30,"CurrentTime":0})");
  // Month 12, period 1 of the first year is number 33 + 2 = 35, two before the current 37.
  EXPECT_EQ(Calendar().SubDate({.Month = 12, .Period = 1}), 2);
}

TEST_F(FlowTest, TheClockRunsOnlyWhileTheShopIsOpenAndAtMostASecondAFrame) {
  Wait(3);
  EXPECT_EQ(Calendar().Date().CurrentTime, 0);
  Hear(Events::Event_UpdateGameState);
  Game().OpenShop();
  // The second call must change nothing: the two events counted at the end are one for opening and
  // one for closing.
  Game().OpenShop();
  Frame(5);
  EXPECT_EQ(Calendar().Date().CurrentTime, 1);
  // The single frame of 5 s counted as 1 s. The doors then close after about 25 counted seconds
  // while the clock reads 30, so it runs about 1.2 times as fast as real time.
  Wait(23.9);
  EXPECT_TRUE(Game().IsOpening());
  Wait(0.2);
  EXPECT_TRUE(Game().IsBeSettle());
  Wait(3);
  EXPECT_EQ(Calendar().Date().CurrentTime, 30);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(FlowTest, ClosingAPeriodPreparesTheNextOnceItsCardIsDismissed) {
  Player().AddMoney(40);
  RunOpeningHours();
  // Drops the calls made during the launch, so that the list below holds the closing sequence
  // alone.
  screens->calls.clear();
  Settle();
  EXPECT_THAT(screens->calls, ElementsAre("hide", "period card", "guide 20101", "guide 30101", "battle call",
                                          "guide 20101", "guide 30101", "hud", "shop"));
  EXPECT_TRUE(Game().IsBeOpen());
  EXPECT_EQ(Calendar().GetPeriods(), 2);
  EXPECT_EQ(Calendar().Date().CurrentTime, 0);
  EXPECT_EQ(Customers().InShopList().size(), 10u);
  EXPECT_EQ(Player().Data().IncomeForACycle, 0);
  EXPECT_EQ(Player().Data().TotalIncome, 40);
}

TEST_F(FlowTest, AKillAfterAChangeOfStateLeavesTheRecordsInAgreement) {
  Game().OpenShop();
  Kill();
  Launch();
  EXPECT_TRUE(Game().IsOpening());
  EXPECT_EQ(Customers().InShopList().size(), 10u);

  RunOpeningHours();
  Kill();
  Launch();
  EXPECT_TRUE(Game().IsBeSettle());
  EXPECT_THAT(Customers().InShopList(), IsEmpty());

  Dealers().SetUpgradePoint(1);
  Game().SettleComplete();
  Kill();
  Launch();
  EXPECT_FLOAT_EQ(Dealers().GetDealerData(1)->Exp, 1.1f);
  EXPECT_THAT(screens->calls, ElementsAre("shop", "hud")) << "the HUD cannot be hidden during its first show";
  Wait(0.1);
  EXPECT_THAT(screens->calls, ElementsAre("shop", "hud", "hide", "period card"));

  // The card was shown but not dismissed, and the next launch must still arrive in period 2, ready
  // to open.
  Kill();
  Launch();
  Wait(0.1);
  EXPECT_TRUE(Game().IsBeOpen());
  EXPECT_EQ(Calendar().GetPeriods(), 2);
}

TEST_F(FlowTest, TheTrainingShopGivesWayToTheRealOneExactlyOnce) {
  Quit();
  // This has to follow Quit, which copies the store into prefs as its last act and would fill them
  // again.
  prefs.clear();
  firstRun = true;
  Launch();
  EXPECT_THAT(screens->calls, ElementsAre("shop", "hud", "guide 10101"));
  EXPECT_EQ(Cart().GetGoodData(10101)->GoodCount, 2);
  EXPECT_EQ(Shop().Data().GoodsShelfList.size(), 16u);
  Player().AddExp(50);
  EXPECT_EQ(Player().Data().Level, 0);

  Stock(10101, 1, 5, 0);
  Customers().CreateGuideCustomer(CustomerPayType::Cash);
  // The sum mixes double and float on purpose of equality: 1.1f widened is not 1.1, and the
  // comparison is exact.
  EXPECT_EQ(Customers().SettledList().at(0)->Payment, 3.0 + 1.1f);
  Customers().CompleteAllCustomerSettle();
  Shop().OpenAI(AIFeature::ShowGoodsCount);
  Shop().UpgradeProfit();

  screens->calls.clear();
  Game().OverInitialGuide();
  // A repeat must neither show a second card nor reset the shop again.
  Game().OverInitialGuide();
  EXPECT_THAT(screens->calls, ElementsAre("close checkstand", "hide", "period card"));
  EXPECT_FALSE(screens->initialGuide);
  EXPECT_EQ(Player().Data().Level, 1);
  EXPECT_EQ(Player().Data().Money, 100);
  EXPECT_THAT(Cart().Data().GoodList, IsEmpty());
  EXPECT_EQ(Shop().Data().GoodsShelfList.size(), 1u);
  EXPECT_EQ(Shop().GetCapacityProgress(), 0);
  EXPECT_FALSE(Shop().GetAIUseState(AIFeature::ShowGoodsCount));
  EXPECT_EQ(Shop().Data().ProfitLevel, 1);
  EXPECT_EQ(Tasks().GetTask(TaskType::Checkout).Process, 0);
  EXPECT_EQ(Tasks().GetTask(TaskType::CartCapacity).Process, 10);
}

}  // namespace

}  // namespace market
