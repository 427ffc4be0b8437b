/*
 * Checks shelves, shop upgrades, features and staff on the small tables. Most tests stock cells
 * directly, bypassing orders and deliveries, then let customers or staff act and read the cells,
 * the cart, the events and the error log. Staff work in game time, so their tests depend on how
 * long Wait runs. Upgrades are called without paying, because the managers leave the booking of
 * the price to the caller.
 */
#include "model/ModelTest.h"
#include "model/core/Lists.h"

namespace market {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShopTest : public SmallGameTest {
 protected:
  // The index runs through the cells of one shelf type across its shelves, not along a single
  // shelf: with six cells each, frozen cell 6 is the first cell of the second frozen shelf.
  static GoodsShelfCellData& Cell(int index, int type = kNormalShelf) { return *Shop().Data().Cells(type).at(index); }
};

// Stocking does not stop at the capacity: 9 + 3 gives 12 in a cell for 10, and the zone's progress
// still reads 1. A different good, a missing position and a missing shelf change nothing but the
// error log.
TEST_F(ShopTest, ACellTakesOneGoodAndRefusesAnother) {
  Stock(10101, 9, 1, 2);
  Stock(10101, 3, 1, 2);
  Stock(10102, 1, 1, 2);
  Stock(10102, 1, 1, 6);
  Stock(10102, 1, 2, 0);
  EXPECT_EQ(Cell(2).Count, 12);
  EXPECT_EQ(Cell(2).Capacity, 10);
  EXPECT_EQ(Cell(2).Price, 3.03f);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("AddGoodToShelf:该货架商品id：10101和添加商品id：10102不一致",
                                            "AddGoodToShelf:货架：1找不到该位置：6", "AddGoodToShelf:找不到该货架：2"));
  EXPECT_EQ(Tasks().GetTask(TaskType::LaunchNewGood).Process, 2);
  EXPECT_EQ(Shop().GetZoneCapacityProgress(1), 1);
  EXPECT_EQ(Shop().GetZoneCapacityProgress(kColdZone), 0);
}

// About a quarter of the 2000 draws fall on 10101. Draws of 10102 after its first cell has run out
// are lost: they neither reach the 50 in cell 2 nor pass to 10101. The tolerance of 60 is about
// three standard deviations, as sqrt(2000 * 0.25 * 0.75) is 19.
TEST_F(ShopTest, CustomersDrawByWeightAndLookOnlyOnAGoodsFirstCell) {
  Stock(10101, 2000, 1, 0);
  Stock(10102, 1, 1, 1);
  Stock(10102, 50, 1, 2);
  for (int i = 0; i < 2000; ++i) Shop().BuyGood();
  EXPECT_NEAR(Cell(0).Count, 1500, 60);
  EXPECT_EQ(Cell(1).Count, 0);
  EXPECT_EQ(Cell(1).GoodId, 10102);
  EXPECT_EQ(Cell(2).Count, 50);
  EXPECT_TRUE(Shop().GetZoneOutofstockGood(1));
  EXPECT_FALSE(Shop().GetZoneOutofstockGood(kColdZone));
}

TEST_F(ShopTest, UpgradesChangeTheFloorAndStopAtTheirOwnTop) {
  Stock(10102, 1, 1, 0);
  Hear(Events::ReInitGoodsShelf, Events::UpdateShelf);
  // The second round shows that a call at the top is harmless, at least for profit, which has
  // reached its maximum afterwards.
  for (int twice = 0; twice < 2; ++twice) {
    Shop().UpgradeCapacity();
    Shop().UpgradeProfit();
    Shop().UpgradeReplenishment();
  }
  Shop().UpgradeGoodsShelf();
  EXPECT_THAT(events, ElementsAre("UpdateShelf", "UpdateShelf", "ReInitGoodsShelf", "UpdateShelf"));
  EXPECT_EQ(Cell(0).Capacity, 12);
  EXPECT_EQ(Cell(1).Capacity, 0);
  EXPECT_EQ(Cell(0).Price, 12.6f);
  EXPECT_EQ(Shop().GetReplenishmentCount(), 3);
  EXPECT_TRUE(Shop().ProfitLevelMax());

  Shop().UpgradeFreezing();
  Shop().UpgradeRefrigerate();
  EXPECT_EQ(Shop().GetGoodsShelfRent(), 6);
  EXPECT_EQ(Shop().GetElectricCharge(), 3);

  // With the one above and the one below, shelves are upgraded eight times, and shelf 9 with its
  // new zone appears at the eighth. Freezing comes to seven, which opens cells 0 to 6 and leaves 7
  // locked.
  for (int i = 0; i < 6; ++i) {
    Shop().UpgradeGoodsShelf();
    Shop().UpgradeFreezing();
  }
  EXPECT_FALSE(Shop().IsExistZone(2));
  Shop().UpgradeGoodsShelf();
  EXPECT_EQ(Shop().GetGoodsShelfData(9)->ZoneId, 2);
  EXPECT_EQ(Cell(6, kFrozenShelf).GoodsShelfId, 18);
  EXPECT_FALSE(Cell(6, kFrozenShelf).Lock);
  EXPECT_TRUE(Cell(7, kFrozenShelf).Lock);
  EXPECT_TRUE(Cell(2, kRefrigeratedShelf).Lock);

  // As the tutorial does when it starts its chapter again.
  Shop().Data().FreezingLevel = -1;
  // Raises the level from -1 to 0, which must lock the cells opened before and not merely leave
  // them as they were.
  Shop().UpgradeFreezing();
  EXPECT_TRUE(Cell(0, kFrozenShelf).Lock);
}

// The limits are met exactly: 100 is too little for a feature and 101 will do, 200 buys a shop
// upgrade but 199 does not, and 199 + 101 = 300 is enough for staff.
TEST_F(ShopTest, RedDotsLightWhenTheMoneyIsJustEnough) {
  EXPECT_FALSE(Shop().GetAIUpgradeState());
  Player().AddMoney(1);
  EXPECT_TRUE(Shop().GetAIUpgradeState());
  Shop().OpenAI(1);
  EXPECT_FALSE(Shop().GetAIUpgradeState());

  Player().AddMoney(99);
  EXPECT_FALSE(Shop().GetUpgradeState()) << "never in the first period";
  Calendar().FinishOneCycle();
  EXPECT_TRUE(Shop().GetUpgradeState());
  Player().CostMoney(1);
  EXPECT_FALSE(Shop().GetUpgradeState());

  EXPECT_FALSE(Staff().GetUpgradeState());
  Player().AddMoney(101);
  EXPECT_TRUE(Staff().GetUpgradeState());
}

TEST_F(ShopTest, AFeatureActsWhileBoughtAndSwitchedOn) {
  Shop().UseAI(AIFeature::AutoPay_Watch, true);
  EXPECT_FALSE(Shop().GetAIUseState(AIFeature::AutoPay_Watch));
  Shop().OpenAI(AIFeature::AutoPay_Watch);
  EXPECT_TRUE(Shop().GetAIUseState(AIFeature::AutoPay_Watch));
  // Switching off keeps the purchase, so AutoPay_Watch stays true while the feature is no longer
  // in use.
  Shop().UseAI(AIFeature::AutoPay_Watch, false);
  EXPECT_FALSE(Shop().GetAIUseState(AIFeature::AutoPay_Watch));
  EXPECT_TRUE(Shop().Data().AutoPay_Watch);
  EXPECT_FALSE(Shop().GetAIUseState(11));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("ShopData.AIDict中不含id：11"));
}

TEST_F(ShopTest, TheTrainingShopShowsEachGoodOnceHoweverOftenItIsFilled) {
  Shop().SetGuideData();
  // Puts a stray piece on shelf 5, which the second filling must clear away. The total stays at
  // four pieces for each good.
  Stock(10101, 1, 5, 0);
  Shop().SetGuideData();
  EXPECT_EQ(SumOf(Shop().Data().AllCells(), &GoodsShelfCellData::Count), 4 * std::ssize(Tables().GoodsList()));
  for (const Good& good : Tables().GoodsList())
    EXPECT_TRUE(Shop().GetGoodsShelfGood(good.Id, good.Goods_Pos)) << good.Id;
  EXPECT_TRUE(Shop().GetGoodsShelfData(5)->GoodsList[0]->IsEmpty());
}

TEST_F(ShopTest, ClerksMoveOnePieceEachAndOnlyWhileTheCartHasOne) {
  Stock(21211, 9, 21, 0);
  // This cell is assigned to 10102 but the cart has none, so the clerk has to pass it over.
  Stock(10102, 0, 1, 0);
  Stock(10101, 9, 1, 3);
  Cart().AddGoodToCart(21211, 5);
  Cart().AddGoodToCart(10101, 5);
  Hear(Events::UpdateStaffCount, Events::AddGoodToGoodsShelf, Events::StaffAction);
  Staff().UpgradeStockingClerkCount();
  Wait(3);
  EXPECT_THAT(TakeEvents(), ElementsAre("UpdateStaffCount 2 1", "AddGoodToGoodsShelf 1 3", "StaffAction 2"));
  Wait(10);
  EXPECT_THAT(events, ElementsAre("AddGoodToGoodsShelf 21 0", "StaffAction 2"));
  EXPECT_EQ(Cart().GetGoodData(10101)->GoodCount, 4);
  EXPECT_EQ(Tasks().GetTask(TaskType::Replenishment).Process, 2);
  EXPECT_EQ(Tasks().GetTask(TaskType::RestockingEmployee).Process, 1);
}

TEST_F(ShopTest, CashiersServeFromTheBackAtTheirPaceAndLeaveTheTillAlone) {
  const CustomerPtr atTheTill = Queue({1});
  atTheTill->State = CustomerState::Settling;
  // Powers of two make each sum tell who was served: 16 is the last in line, 24 adds the one
  // before, 28 the next. The customer at the till stays, and the four sales give 4 experience.
  for (const double price : {2, 4, 8, 16}) Queue({price});
  Staff().UpgradeCashierCount();
  Wait(2.5);
  EXPECT_EQ(Player().Data().IncomeForACycle, 16);
  Wait(1.5);
  EXPECT_EQ(Player().Data().IncomeForACycle, 24);
  Staff().UpgradeCashierCount();
  Wait(1);
  EXPECT_EQ(Player().Data().IncomeForACycle, 28);
  Wait(10);
  EXPECT_THAT(Customers().SettledList(), ElementsAre(atTheTill));
  EXPECT_EQ(Player().Data().Exp, 4);

  Staff().UpgradeCashierCount();
  Staff().UpgradeCashierEfficiency();
  Staff().UpgradeCashierEfficiency();
  EXPECT_EQ(Staff().GetCashierNextInfo().current, 2);
  EXPECT_EQ(Staff().GetCashierEfficiencyNextInfo().current, 2);
  EXPECT_EQ(Staff().GetStaffExpend(), 21);
}

}  // namespace

}  // namespace market
