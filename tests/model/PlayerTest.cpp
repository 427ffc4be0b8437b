/*
 * Checks money, experience, prices, dealers, goods and stamina by calling the managers directly
 * and reading back their records, the prices in stocked cells and the events heard. The expected
 * numbers rest on the fixture's small tables and starting state. Wait and ShiftClock move time,
 * while Kill, Launch and Relaunch show what outlasts the running game.
 */
#include "model/ModelTest.h"

namespace market {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayerTest : public SmallGameTest {
 protected:
  static std::vector<int> Ids(const std::vector<const Good*>& goods) {
    std::vector<int> ids;
    for (const Good* good : goods) ids.push_back(good->Id);
    return ids;
  }

  // The callback writes to a local string, so ClearEvent has to run before the return; otherwise a
  // later update would write to a string that is gone.
  static std::string StaminaText() {
    std::string text;
    Stamina().StaminaChangeEvent = [&](const std::string& shown) { text = shown; };
    Stamina().UpdateStamina();
    Stamina().ClearEvent();
    return text;
  }
};

// From a start of 100 the two additions make 150, so 150.01 is refused and 40 plus 110 leaves
// nothing. Activity money stays out of IncomeForACycle, and upgrade costs stay out of
// ExpendForACycle, though TotalExpend holds both.
TEST_F(PlayerTest, MoneyIsBookedByKindAndNeverOverdrawn) {
  Player().AddMoney(30);
  Player().AddMoneyByActivity(20);
  EXPECT_FALSE(Player().CostMoney(150.01));
  EXPECT_TRUE(Player().CostMoneyByUpgrade(40));
  EXPECT_TRUE(Player().CostMoney(110));
  const PlayerData& player = Player().Data();
  EXPECT_THAT((std::array{player.Money, player.IncomeForACycle, player.ExpendForACycle, player.UpgradeCostForACycle,
                          player.TotalExpend}),
              ElementsAre(0, 30, 110, 40, 150));
  EXPECT_EQ(player.MarketName, "我的超市");

  Player().AddScPoint(PropType::Sc_2, 3);
  EXPECT_FALSE(Player().UseScPoint(PropType::Sc_2, 4));
  EXPECT_TRUE(Player().UseScPoint(PropType::Sc_2, 2));
  Kill();
  Launch();
  EXPECT_EQ(Player().GetScCount(PropType::Sc_2), 1);
}

// 89 points are given and 29 remain at the top, so the climb takes 60. The second AddExp passes
// two levels in one call, and role_level is heard for the first of them alone.
TEST_F(PlayerTest, ExperienceClimbsSeveralLevelsAndPilesUpAtTheTop) {
  Player().AddExp(49);
  EXPECT_EQ(Player().NextLevel()->Level_Id, 5);
  Hear(Events::Event_PlayerLevelUp, Events::UpdateGoodPrice, Events::role_level);
  Player().AddExp(40);
  EXPECT_THAT(events, ElementsAre("Event_PlayerLevelUp", "UpdateGoodPrice", "role_level", "Event_PlayerLevelUp",
                                  "UpdateGoodPrice"));
  EXPECT_TRUE(Player().LevelMax());
  EXPECT_EQ(Player().Data().Exp, 29);
  EXPECT_EQ(Tasks().GetTask(TaskType::PositiveReview).Process, 7);
}

// The same cell is read throughout, so goods already on the shelf must be repriced. Raising type 1
// adds 0.3 here, while type 2 keeps its rate of 1.32.
TEST_F(PlayerTest, ShelfPricesFollowEverySourceOfProfit) {
  Stock(10102, 1, 1, 0);
  const CellPtr cell = Shop().GetGoodsShelfGood(10102);
  Shop().UpgradeProfit();
  Player().AddExp(60);
  EXPECT_EQ(cell->Price, 13.2f);
  Goods().AddExp(1, 13);
  EXPECT_EQ(cell->Price, 13.5f);
  EXPECT_TRUE(Goods().GetGoodTypeData(1)->Max);
  EXPECT_EQ(Goods().GetGoodProfitRate(2), 1.32f);
  ActivityManager& activity = ActivityManager::Instance();
  activity.GetOnlineAllReward(*activity.GetOnlineData(1));
  EXPECT_EQ(cell->Price, 13.8f);
}

TEST_F(PlayerTest, NoDealerTurnsUpDuringTheFirstPeriod) {
  Hear(Events::DealerUnlock);
  Player().AddExp(20);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_FALSE(Dealers().GetWarehouseUnlock(5));
  RunOpeningHours();
  Settle();
  EXPECT_TRUE(Dealers().GetWarehouseUnlock(5));
  EXPECT_TRUE(Dealers().GetWarehouseUnlock(3));
  EXPECT_FALSE(Dealers().GetWarehouseUnlock(4));
  Player().AddExp(20);
  // The list is not emptied in between, so the two events cover the settlement as well as the
  // second gain.
  EXPECT_EQ(events.size(), 2u);
  EXPECT_THAT(Ids(Dealers().UnlockGoodsList), ElementsAre(21911, 21211));
}

// Of the 17 points, 15 pay for dealer 1's second level and 2 stay. That level opens 10103 and
// 10104, and the online reward adds 10110, but GetUnlockGoods keeps its two goods until
// StartNewCycle.
TEST_F(PlayerTest, FavourOpensGoodsAtOnceButCustomersWantThemOnlyFromTheNextPeriod) {
  EXPECT_THAT(Ids(Goods().GetUnlockGoods()), ElementsAre(10101, 10102));
  Dealers().AddExp(1, 17);
  EXPECT_EQ(ToJson(*Dealers().GetDealerData(1)), R"({"Id":1,"Level":2,"Max":true,"UnlockLv":1,"Unlock":true,"Exp":2})");
  EXPECT_THAT(Ids(Dealers().UnlockGoodsList), ElementsAre(10103, 10104));
  ActivityManager& activity = ActivityManager::Instance();
  activity.GetOnlineAllReward(*activity.GetOnlineData(1));
  Goods().RemoveNewGoods({10101, 10104});
  EXPECT_THAT(Goods().NewUnlockGoodList(), ElementsAre(10102, 10103, 10110));
  EXPECT_EQ(Goods().GetUnlockGoods().size(), 2u);
  Game().StartNewCycle();
  EXPECT_THAT(Ids(Goods().GetUnlockGoods()), ElementsAre(10101, 10102, 10103, 10104, 10110));
}

// Three dealer points worth 1.1 each go round two dealers, so dealer 1 gets a second one.
TEST_F(PlayerTest, LeftoverPointsAreDealtRoundAtTheNextStart) {
  Dealers().SetUpgradePoint(3);
  Goods().SetUpgradePoint(40);
  Relaunch();
  EXPECT_FLOAT_EQ(Dealers().GetDealerData(1)->Exp, 2.2f);
  EXPECT_FLOAT_EQ(Dealers().GetDealerData(2)->Exp, 1.1f);
  EXPECT_EQ(Dealers().NoneUseExp(), 0);
  EXPECT_EQ(Goods().NoneUseExp(), 7) << "three open types take eleven points each";
}

TEST_F(PlayerTest, StaminaComesBackOnTheWallClock) {
  EXPECT_TRUE(Stamina().ConsumeStamina(7));
  EXPECT_FALSE(Stamina().ConsumeStamina(4));
  Wait(13.9);
  EXPECT_EQ(StaminaText(), "3");
  Wait(1.2);
  EXPECT_EQ(StaminaText(), "4");
  // The jump is worth four points, but they come in one after another: 5 is shown after one frame
  // and 8 a second later.
  ShiftClock(60);
  Frame();
  EXPECT_EQ(StaminaText(), "5");
  Wait(1);
  EXPECT_EQ(StaminaText(), "8");
  ShiftClock(3600);
  Wait(1);
  EXPECT_TRUE(Stamina().ConsumeStamina(1));
  Wait(1);
  EXPECT_EQ(StaminaText(), "9") << "time spent at the maximum is not banked";
}

TEST_F(PlayerTest, TheStaminaMaximumGrowsUpToItsCap) {
  Stamina().ConsumeStamina(5);
  Stamina().AddMaxStamina();
  EXPECT_FALSE(Stamina().HaveNextMaxStamina().addMax);
  Stamina().AddMaxStamina();
  EXPECT_EQ(Stamina().CurrentStamina(), 13);
  Player().AddExp(30);
  EXPECT_EQ(Stamina().Data().CurrentMax, 16);
}

TEST_F(PlayerTest, InfiniteStaminaEndsWithItsTimeOrItsDay) {
  Stamina().EnableInfiniteStamina();
  EXPECT_TRUE(Stamina().ConsumeStamina(99));
  EXPECT_EQ(StaminaText(), "∞29分钟");
  Stamina().EnableInfiniteStamina(10);
  // The second grant extends the first to 40 minutes, so half a minute is left here and is shown
  // as 1.
  ShiftClock(39.5 * 60);
  EXPECT_EQ(StaminaText(), "∞1分钟");
  ShiftClock(30);
  EXPECT_EQ(StaminaText(), "10");

  ShiftClock(DateTime::FromLocal({2026, 3, 1, 23, 50}) - DateTime::Now());
  Stamina().EnableInfiniteStamina();
  // From 23:50 this leads to 00:01. The new day ends the grant with 19 of its 30 minutes unused.
  ShiftClock(11 * 60);
  EXPECT_FALSE(Stamina().IsInfiniteStamina());
}

}  // namespace

}  // namespace market
