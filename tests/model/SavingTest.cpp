/*
 * Checks what the records in prefs bring back when the game ends and starts again. A test either
 * plays until there is something to save or fills prefs itself, which has to happen before Launch
 * reads them. It then looks at the managers or at the stored text. Quit ends the game in order,
 * while Kill leaves just what had been stored by then.
 */
#include "model/ModelTest.h"
#include "model/SimulatedPlayer.h"

namespace market {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class SavingTest : public ModelTest {
 protected:
  // Throws when the key is missing or holds something other than text, which fails the calling
  // test.
  std::string Saved(const char* key) { return std::get<std::string>(prefs.at(key)); }
};

TEST_F(SavingTest, EveryRecordSurvivesARelaunchInMidPeriod) {
  Launch();
  {
    // The block ends the player's life before the managers start afresh. Nine periods are played,
    // enough to give the records varied contents.
    SimulatedPlayer player(
        *screens, [this](double seconds) { Frame(seconds); }, true);
    for (int period = 1; period < 10; ++period) player.PlayPeriod();
  }
  // What goes on by itself would change the records during the launch.
  Staff().Data() = {.CashierEfficiencyLevel = 1, .StockingClerkEfficiencyLevel = 1};
  Relaunch();
  // A delivery still on its way and customers waiting to pay are state that exists only in
  // mid-period. The assertion below makes sure that the queue really holds someone, or the
  // comparison would prove less than the test claims.
  Cart().CreateDeliveryGoods()->PurchaseList.push_back({kGuideGoodId, 20, 5.69f});
  Game().OpenShop();
  Wait(30);
  ASSERT_FALSE(Customers().SettledList().empty());
  Stamina().ResetStamina();
  Quit();

  // The copy is taken after the first Quit and compared after one more launch and quit, so a value
  // that loading or saving alters shows up. The loop looks at the old keys alone; the count of 19
  // must be adjusted when a record is added or dropped.
  const Prefs::Values before = prefs;
  EXPECT_EQ(before.size(), 19u);
  Launch();
  Quit();
  for (const auto& [key, value] : before) EXPECT_EQ(prefs.at(key), value) << key;
  // Repairs are logged as warnings, so an empty list means that loading found nothing to mend in
  // records the game wrote itself.
  EXPECT_THAT(log.Take(LogLevel::Warning), IsEmpty());
}

// The stored text is compared letter by letter, so field names, their order and the way numbers
// are written all count. A renamed field would no longer match the saves that players already
// have.
TEST_F(SavingTest, RecordsKeepTheFormThatPlayersSavesHave) {
  UseSmallTables();
  Launch();
  // Puts one customer in the settled list who wants good 10101 at 2.5. The untouched fields show
  // the defaults that a new record is written with.
  Queue({2.5});
  Player().AddGoodBuyed(10101, 12, 30);
  Quit();
  EXPECT_EQ(Saved(PrefKeys::PlayerDataCacheKey),
            R"({"Level":1,"Exp":0,"Money":100,"TotalIncome":0,"TotalExpend":0,"PropList":[],"MarketName":"我的超市",)"
            R"("UpgradeInCycle":false,"ExpBeforeCycle":0,"LevelBeforeCycle":0,"ExpForACycle":0,"IncomeForACycle":0,)"
            R"("ExpendForACycle":0,"UpgradeCostForACycle":0,"LuckyCat":false,)"
            R"("GoodBuyeds":[{"GoodId":10101,"Count":12,"TotalCost":30}]})");
  EXPECT_EQ(Saved(PrefKeys::CustomersSettledDataKey),
            R"({"list":[{"Id":0,"EnterTime":0,"SettleTime":0,"IntervalBuy":0,"State":2,"PayType":0,"BuyCount":0,)"
            R"("BuyedCount":0,"Payment":0,"BuyList":[{"GoodId":10101,"GoodPrice":2.5}]}]})");
  EXPECT_EQ(Saved(PrefKeys::PKDataKey),
            R"({"Id":1,"ShowPKInfo":true,"EnemyAverage":0,"EnemyProgress":0,"PlayerProgress":0,"PlayerDebuff":true,)"
            R"("PKCount":0,"LastDate":{"Year":0,"Month":1,"Period":-1,"TotalTime":180,"CurrentTime":0}})");
  EXPECT_THAT(Saved(PrefKeys::ShopDataKey),
              HasSubstr(R"("AutoPay_Phone":false,"AutoPay_Cash":false,"AIDict":{"keys":[1,2,3,4,5,6,7,8,9,10],)"
                        R"("values":[{"Id":1,"Open":false,"UseState":1},)"));
  EXPECT_THAT(
      Saved(PrefKeys::ShopDataKey),
      HasSubstr(R"("FreezingList":[{"GoodsShelfId":17,"ZoneId":3,"GoodsShelfType":3,"GoodsList":[{"GoodsShelfId":17,)"
                R"("PositionId":0,"GoodsShelfType":3,"Lock":true,"GoodId":0,"Count":0,"Price":0,"Capacity":0},)"));
  EXPECT_THAT(Saved(PrefKeys::TaskDataKey),
              StartsWith(R"({"CurrentId":1,"TaskDic":{"keys":[],"values":[]},"TaskList":[{"Type":9,)"));
}

TEST_F(SavingTest, SavesOfOlderVersionsAreTakenUp) {
  UseSmallTables();
  // The task dictionary holds parallel arrays, so type 5 goes with 20 and type 2 with 7. They come
  // back as a list in order of type, not in the order stored. The negative income returns as 5,
  // the cash flag becomes a feature in use, and stamina is gathered from three separate keys.
  prefs = {
      {PrefKeys::TaskDataKey, R"({"CurrentId":2,"TaskDic":{"keys":[5,2],"values":[20,7]}})"},
      {PrefKeys::ShopDataKey, R"({"AutoPay_Cash":true})"},
      {PrefKeys::PlayerDataCacheKey, R"({"Level":2,"IncomeForACycle":-5})"},
      {PrefKeys::CurrentStamina, 4},
      {PrefKeys::CurrentMaxStaminaKey, 14},
      {PrefKeys::NextStaminaRecoveryTime, "2026-03-01 09:00:10"},
  };
  Launch();
  Wait(1);
  EXPECT_THAT(ToJson(Tasks().Data().TaskList), StartsWith(R"([{"Type":2,"Process":7},{"Type":5,"Process":20},)"));
  EXPECT_TRUE(Shop().GetAIUseState(AIFeature::AutoPay_Cash));
  EXPECT_EQ(Player().Data().IncomeForACycle, 5);
  EXPECT_EQ(Stamina().CurrentStamina(), 4);
  EXPECT_EQ(Stamina().Data().CurrentMax, 14);
}

TEST_F(SavingTest, GoodsOnTheWrongShelfGoBackToTheCartAndTheTillIsVacated) {
  UseSmallTables();
  Launch();
  // Good 21911 does not belong on a normal shelf. AddGoodToShelf still takes it, so the correction
  // is left to the next launch.
  Shop().AddGoodToShelf(21911, 7, 1, 0, kNormalShelf);
  Queue({1})->State = CustomerState::Settling;
  Relaunch();
  // Ending without Quit right after the correction checks that it was stored as a whole. The cart
  // must hold exactly 7, neither nothing nor 14.
  Kill();
  Launch();
  EXPECT_EQ(Shop().GetGoodsShelfGood(21911), nullptr);
  EXPECT_EQ(Cart().GetGoodData(21911)->GoodCount, 7);
  EXPECT_TRUE(Customers().CompleteACustomerSettle());
}

TEST_F(SavingTest, MoneyIsNeverSavedWithoutWhatItBought) {
  UseSmallTables();
  Launch();
  Player().CostMoney(30);
  Cart().AddGoodToCart(10101, 12);
  // PlayerTest shows that a change of props outlasts Kill. The payment made before it must then
  // come back together with the boxes it paid for, here as 100 - 30 = 70.
  Player().AddScPoint(PropType::Sc_1, 1);
  Kill();
  Launch();
  EXPECT_EQ(Player().Data().Money, 70);
  EXPECT_TRUE(Cart().ExistInCart(10101));
}

TEST_F(SavingTest, DamagedCustomersStillLeaveByClosingTime) {
  UseSmallTables();
  // The shop is stored as open, so the launch resumes in the middle of a period. The customers
  // carry a settling time of 900, the lowest int as entry time and a negative interval; waiting
  // for such times, or subtracting them carelessly, could keep a customer inside for ever.
  prefs = {{PrefKeys::GameShopStateKey, static_cast<int>(GameShopState::Opening)},
           {PrefKeys::GameDateKey, R"({"TotalTime":5})"},
           {PrefKeys::CustomersInShopDataKey,
            R"({"list":[{"State":1,"SettleTime":900},{"State":1,"EnterTime":-2147483648,"IntervalBuy":-1}]})"}};
  Launch();
  RunOpeningHours();
  EXPECT_THAT(Customers().InShopList(), IsEmpty());
}

TEST_F(SavingTest, RecordsThatDoNotFitTheTablesAreRepairedAndTheGameGoesOn) {
  UseSmallTables();
  struct Case {
    const char* key;
    Prefs::Value stored;
    std::function<int()> read;
    int expected;
  };
  // Each row damages one record and names one number that must be right afterwards. Levels are
  // brought into range (20 becomes 15), unknown goods are dropped, and missing shelves are rebuilt
  // to 9 * 6 cells. Goods in a seventh cell, which a shelf of six does not have, move to the cart.
  // Yes-or-no answers are read as 1 and 0.
  const Case cases[] = {
      {PrefKeys::GameShopStateKey, -4, [] { return static_cast<int>(Game().ShopState()); }, 0},
      {PrefKeys::GameDateKey, R"({"Year":-1,"Month":14,"Period":7})", [] { return Calendar().GetPeriods(); }, 36},
      {PrefKeys::PlayerDataCacheKey, R"({"Level":2000000000})", [] { return Player().Data().Level; }, 7},
      {PrefKeys::ShopDataKey, R"({"GoodsShelfLevel":20,"ProfitLevel":-2})",
       [] { return Shop().Data().GoodsShelfLevel; }, 15},
      {PrefKeys::ShopDataKey, R"({"GoodsShelfList":[{"GoodsList":[{"GoodId":7,"Count":1}]}]})",
       [] { return Shop().Data().AllCells()[0]->Count; }, 0},
      {PrefKeys::CartDataKey, R"({"Level":2,"GoodList":[{"GoodId":7,"GoodCount":1}]})",
       [] { return Cart().GetCapacity() - Cart().GetBoxCount(); }, 15},
      {PrefKeys::CustomersSettledDataKey, R"({"list":[{"BuyList":[{"GoodId":7}]}]})",
       [] { return Customers().SettledList().empty(); }, true},
      {PrefKeys::StaffDataKey, R"({"CashierEfficiencyLevel":9})", [] { return Staff().Data().CashierEfficiencyLevel; },
       1},
      {PrefKeys::DealerDataKey, R"({"list":[{"Id":1,"Level":9,"Unlock":true},{"Id":8}]})",
       [] { return Dealers().GetDealerData(1)->Level; }, 2},
      {PrefKeys::Type1LevelDataKey, R"({"list":[{"Type1":6},{"Type1":1,"Level":-3}]})",
       [] { return Goods().GetGoodTypeData(1)->Level; }, 0},
      {PrefKeys::ActivityDataKey, R"({"Day":9,"OnlineList":[{"Day":9},{"Day":1}]})",
       [] { return ActivityManager::Instance().Data().Day; }, 2},
      {PrefKeys::ShopDataKey, R"({"FreezingList":[],"RefrigerateList":[{"GoodsList":[{},{}]}]})",
       [] { return static_cast<int>(Shop().Data().AllCells().size()); }, 9 * 6},
      {PrefKeys::ShopDataKey, R"({"GoodsShelfList":[{"GoodsList":[{},{},{},{},{},{},{"GoodId":10101,"Count":3}]}]})",
       [] { return Cart().GetGoodData(10101)->GoodCount; }, 3},
      {PrefKeys::ShopDataKey, R"({"AIDict":{"keys":[77,2],"values":[{},{}]}})",
       [] { return Shop().Data().AIDict.Count(); }, 10},
      {PrefKeys::CartDataKey,
       R"({"GoodList":[{"GoodId":10101,"GoodCount":-5},{"GoodId":10101,"GoodCount":2147483647}]})",
       [] { return Cart().GetBoxCount(); }, 0},
      {PrefKeys::CustomersSettledDataKey,
       R"({"list":[{"State":9,"Payment":1,"BuyList":[{"GoodId":10101,"GoodPrice":2}]}]})",
       [] { return static_cast<int>(Customers().SettledList().at(0)->Payment); }, -1},
      {PrefKeys::DealerDataKey, R"({"list":[{"Id":1},{"Id":1}]})",
       [] { return Dealers().DealerDataList().size() == Tables().Dealers().size(); }, true},
      {PrefKeys::ActivityDataKey, R"({"OnlineList":[{"Day":1},{"Day":1}]})",
       [] { return ActivityManager::Instance().Data().OnlineList.back()->Day; }, 2},
      {PrefKeys::PKDataKey, R"({"LastDate":{"Year":2}})", [] { return Calendar().SubDate(Battles().Data().LastDate); },
       0},
      {PrefKeys::PKDataKey, R"({"Id":14})", [] { return Battles().Data().Id; }, 11},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.key);
    // Replaces the whole store, so nothing saved by the previous row can influence this one.
    prefs = {{each.key, each.stored}};
    Launch();
    EXPECT_EQ(each.read(), each.expected);
    // Take also empties the log, so a warning from one row cannot satisfy the next.
    EXPECT_THAT(log.Take(LogLevel::Warning), testing::Contains(StartsWith("存档已修复")));
    // A full period is played on the repaired record, since a bad value may do its harm only when
    // customers shop or the accounts are settled.
    RunOpeningHours();
    Settle();
    Quit();
  }
}

}  // namespace

}  // namespace market
