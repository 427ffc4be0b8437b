/*
 * Checks the settlement from the statement of the period to the granting of points, and what
 * becomes of it when the game is quit half way. Income, costs, level and experience are set in the
 * model first, because the settlement works from what it finds there; then texts and buttons are
 * read. Where one test runs several cases, Discard closes the panel without ending the period.
 */
#include "framework/util/Util.h"
#include "model/flow/DateManager.h"
#include "model/goals/PKManager.h"
#include "model/shop/ShopManager.h"
#include "model/staff/StaffManager.h"
#include "model/stock/CartManager.h"
#include "settlement/SettlementTest.h"

namespace market {
namespace {

using namespace SettlementSteps;
using testing::IsEmpty;
using Statement = SettlementTest;

double RunningCosts() {
  const ShopManager& shop = ShopManager::Instance();
  return StaffManager::Instance().GetStaffExpend() + CartManager::Instance().GetCartRent() + shop.GetGoodsShelfRent() +
         shop.GetElectricCharge();
}

// The experience that leads from this level to the next, not the total from the start.
int ExpNeededAt(int level) { return Tables().Require<Level>(level).Level_Exp; }

TEST_F(Statement, AddsUpThePeriodAndReportsItWithoutChargingTheRunningCosts) {
  StartAtLevel(1);
  Player().Money = 500;
  PlayerDataManager::Instance().AddMoney(2486.5);
  PlayerDataManager::Instance().CostMoney(1120.25);
  PlayerDataManager::Instance().CostMoneyByUpgrade(200);
  // 2486.5 less 1120.25 less 200 is 1166.25. The running costs come off the profit alone: the
  // balance below is 500 plus 1166.25.
  const double profit = 1166.25 - RunningCosts();
  Owner listener;
  testing::MockFunction<void(double, int, double)> reported;
  EventManager::Instance().AddEventListener(Events::chapter_end, &listener, reported.AsStdFunction());
  EXPECT_CALL(reported, Call(2486.5, 0, testing::DoubleNear(profit, 0.001)));

  Settle();
  game->Wait(4.7);
  EXPECT_FALSE(game->CanTap(At("Button_Continue"))) << "not until it has landed";
  // Showing the panel again must neither restart the count, which could not be over 0.4 seconds
  // later, nor report the period a second time, since the mock allows one call.
  game->ShowPanel("Panel_GameSettle");
  game->Wait(0.4);
  EXPECT_TRUE(game->CanTap(At("Button_Continue")));
  EXPECT_EQ(TextOf("Text_Income"), "+2486.5");
  EXPECT_EQ(TextOf("Text_Cost"), "-1120.25");
  EXPECT_EQ(TextOf("Text_Upgrade"), "-200");
  EXPECT_EQ(TextOf("Text_Profit"), "+" + Util::FormatNumber(profit, 2));
  EXPECT_EQ(TextOf("Text_Balance"), "1666.25");
  EXPECT_EQ(TextOf("Text_GoodReputationLevel"), "1级");
  EXPECT_FALSE(Sees("Button_OpenGoodReputationLevel"));
  EXPECT_THAT(Overflowing(), IsEmpty());
}

TEST_F(Statement, OffersOneBonusByLevelAndProfit) {
  UseConstants({{"Settle_EarnMoneyLevel", "5"}, {"Settle_EarnMoneyCount", "77.5"}});
  const double byRival = PKManager::Instance().GetPKInfo().pk->SettleLossMoney;
  // The limit of 5 is inclusive: at level 5 the fixed 77.5 is offered, at 6 the rival's sum. Above
  // the limit a loss brings Button_LossClear, while zero, printed as "-0", counts with the gains.
  const struct {
    int level;
    double profit;
    const char *shown, *button;
    double pays;
  } cases[] = {{5, -3, "-3", "Button_EarnMoney", 77.5},
               {6, -3, "-3", "Button_LossClear", byRival},
               {6, 0, "-0", "Button_Rate5", byRival},
               {6, 12345, "+1.23 万", "Button_Rate5", byRival}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.button);
    StartAtLevel(each.level);
    // The running costs are added so that they cancel out: with costs of 100, an income of 97
    // gives the profit of -3.
    const double income = Player().IncomeForACycle = RunningCosts() + each.profit, money = Player().Money;
    Settle();
    ReadStatement(*game);
    EXPECT_EQ(TextOf("Text_Profit"), each.shown);
    EXPECT_EQ(Sees("Button_EarnMoney") + Sees("Button_LossClear") + Sees("Button_Rate5"), 1);
    Tap(each.button);
    EXPECT_EQ(Player().Money, money + each.pays);
    EXPECT_EQ(Player().IncomeForACycle, income);
    EXPECT_FALSE(Sees("CheckView"));
    Discard();
  }
}

TEST_F(Statement, ALevelUpComesFirstAndCanBeOpenedAgain) {
  const Dealer dealer = std::ranges::max(Tables().Dealers(), {}, &Dealer::Relation_Level);
  const int level = dealer.Relation_Level;
  StartAtLevel(level - 2);
  // Pays for two levels and leaves 3, so the bar at the new level stands at 3 of its own need.
  PlayerDataManager::Instance().AddExp(ExpNeededAt(level - 2) + ExpNeededAt(level - 1) + 3);
  Settle();
  game->Wait(15);
  EXPECT_FALSE(Sees("Text_Income")) << "the statement waits";
  EXPECT_EQ(TextOf("Text_BeforeLv"), Format("{0}级", level));
  EXPECT_FLOAT_EQ(FillOf("Image_NowExp"), 3.0f / ExpNeededAt(level));
  EXPECT_EQ(TextOf("Text_BeforeProfit"), Format("{0}%", level - 2));
  EXPECT_EQ(TextOf("Text_NowTime"), Format("{0}秒", Tables().GetLevel(level)->Time));
  EXPECT_THAT(TextOf("Text_DealerInfo"), testing::HasSubstr(dealer.Relation_Name));
  EXPECT_THAT(Overflowing(), IsEmpty());

  ReadStatement(*game);
  EXPECT_EQ(TextOf("Text_GoodReputationLevel"), Format("{0}级-展开", level));
  Tap("Button_OpenGoodReputationLevel");
  EXPECT_TRUE(Sees("Image_Dealer"));
  EXPECT_FALSE(Sees("Button_Continue"));
  Tap("Button_IKnow");
  EXPECT_TRUE(game->CanTap(At("Button_Continue"))) << "nothing is printed twice";
  EXPECT_TRUE(Sees("Text_Profit"));
}

TEST_F(Statement, TheBarToTheTopLevelEndsFull) {
  const int top = Tables().Rows<Level>().back().Level_Id;
  StartAtLevel(top - 2);
  // The 1 left over is no measure at the top level, whose bar must be full all the same.
  PlayerDataManager::Instance().AddExp(ExpNeededAt(top - 2) + ExpNeededAt(top - 1) + 1);
  Settle();
  game->WaitFor(At("Button_IKnow"));
  EXPECT_EQ(TextOf("Text_NowLv"), Format("{0}级", top));
  EXPECT_EQ(FillOf("Image_NowExp"), 1);
}

TEST_F(Statement, GrantsThePointsOfTheLowestBracketThatReachesTheLevel) {
  // Limits come unsorted, and the points pair with them by position. Level 10 takes limit 10 and
  // gets 1; 11 takes 20, listed twice, and gets the later 3; 21 takes 30, which has no fifth
  // point, and gets 0. At 31 the dealers' only limit high enough is 101, and nothing is expected
  // from it.
  UseConstants({{"DealerFavorability_Paragraph", "20|10|20|101|30"},
                {"DealerFavorability_Point", "2|1|3|4"},
                {"GoodsPricLevele_Paragraph", "10|30"},
                {"GoodsPriceLevel_Point", "4|5"}});
  for (const auto [level, dealers, types] : {std::array{10, 1, 4}, {11, 3, 5}, {21, 0, 5}, {31, 0, 0}}) {
    StartAtLevel(level);
    Settle();
    EXPECT_EQ(DealerManager::Instance().NoneUseExp(), dealers) << "level " << level;
    EXPECT_EQ(GoodManager::Instance().NoneUseExp(), types) << "level " << level;
    Discard();
  }
}

TEST_F(Statement, QuittingHalfWayEndsThePeriodAndSpendsThePointsOnce) {
  const auto firstDealerExp = [] {
    const DealerData& dealer = *DealerManager::Instance().GetDealerData(1);
    // Pairs compare by level first, so a rise that lowers Exp still counts as more.
    return std::pair(dealer.Level, dealer.Exp);
  };
  const auto before = firstDealerExp();
  SettleUpToDealers();
  Tap("Row_1/Button_Add");
  Relaunch();
  DismissPeriodCard(*game);
  const auto after = firstDealerExp();
  EXPECT_GT(after, before);

  // The second start must find the period already over: the same experience, and still period 2.
  Relaunch();
  EXPECT_EQ(firstDealerExp(), after);
  EXPECT_EQ(DateManager::Instance().GetPeriods(), 2);
}

}  // namespace
}  // namespace market
