// How tables are read, and all that the code takes for granted in the shipped ones.
#include <set>

#include "framework/assets/ResourcesManager.h"
#include "framework/util/Const.h"
#include "model/ModelTest.h"
#include "model/config/GoodType.h"
#include "model/core/Lists.h"

namespace market {

namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

using TableReadingTest = ModelTest;

// The errors expected here also show that the two bad tables stay in force although the small ones
// are set after them. Rows are counted from 1 in the message, and asking for a row of a table that
// failed to parse gives null and one more error.
TEST_F(TableReadingTest, ABadTableIsReportedByNameAndRow) {
  UseTable("Goods", R"([{"Id":10101,"Goods_ChestNum":6,"Goods_Stacked":4},{"Id":10102,"Goods_Stacked":4}])");
  UseTable("SupermarketUpDes", R"([{"Des_Field":"one"}])");
  UseSmallTables();
  Launch();
  EXPECT_EQ(Tables().GetUpDes(1), nullptr);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Goods.json第2行：Goods_ChestNum必须大于0", HasSubstr("SupermarketUpDes.json解析失败"),
                          "supermarketUpDesList.json未加载"));
  // The row without a box size stays usable and counts as boxes of one good, so 3 goods take 3
  // boxes.
  Cart().AddGoodToCart(10102, 3);
  EXPECT_EQ(Cart().GetBoxCount(), 3);
}

// A row without a weight weighs nothing beside one that has it, so 3 must come up in each of the
// 20 draws. Where no row has a weight, the draw falls back on the first.
TEST_F(TableReadingTest, PriceSectionsAreDrawnByWeight) {
  const std::pair<const char*, int> cases[] = {{R"([{"Id":1},{"Id":2},{"Id":3,"Weight":5}])", 3},
                                               {R"([{"Id":1},{"Id":2}])", 1}};
  for (const auto& [table, id] : cases) {
    UseTable("SaltFishGoodPriceSection", table);
    Launch();
    for (int draw = 0; draw < 20; ++draw) ASSERT_EQ(Tables().RandomPriceSection().Id, id);
    Quit();
  }
}

// Launches without the small tables, so the managers work on the shipped ones. A failure here
// usually calls for a change in a table, or in the code that relies on it.
class ShippedTablesTest : public ModelTest {
 protected:
  void SetUp() override { Launch(); }

  static int Constant(const char* name) { return Tables().GetCommonInt(name); }

  // Asserts that keys run on without a gap or a repeat, in the order of the rows. The size is
  // checked apart, because the loop alone would pass on an empty table.
  template <class Row>
  static void ExpectNumberedFrom(int first, int atLeast) {
    EXPECT_GE(std::ssize(Tables().Rows<Row>()), atLeast) << Row::kTable;
    for (int key = first; const Row& row : Tables().Rows<Row>()) ASSERT_EQ(row.Key(), key++) << Row::kTable;
  }

  template <class Row>
  std::vector<Row> OnDemand() {
    std::vector<Row> arrived;
    // The rows come through the callback while Wait runs the frames. If they have not come by
    // then, the result is empty.
    JsonManager::LoadOnDemand<Row>(*screens, [&](const std::vector<Row>& rows) { arrived = rows; });
    Wait(0.2);
    return arrived;
  }

  // Takes the text column as a member pointer, so one check serves tables with differently named
  // columns. It works both ways: a line meant to name a price must have the placeholder, and one
  // that gets no price must not, or the player would read the raw braces.
  template <class Row>
  static void ExpectLines(std::string Row::*line, bool withPrice) {
    EXPECT_GE(Tables().Rows<Row>().size(), 10u) << Row::kTable;
    for (const Row& row : Tables().Rows<Row>()) {
      EXPECT_FALSE((row.*line).empty()) << Row::kTable;
      EXPECT_EQ((row.*line).find("{0}") != std::string::npos, withPrice) << row.*line;
    }
  }
};

TEST_F(ShippedTablesTest, EveryConstantIsThere) {
  // The names are looked up exactly as spelled here, odd spellings included. Each piece of the
  // string ends in a space, without which the last name of one piece and the first of the next
  // would join into one.
  for (const std::string_view name :
       Words("InitialMoney OneBoxDeliveryTime DeliveryMaxTime PurchaseGoodsVide StaminaInitial StaminaMax "
             "VideoAddStamina VideoAddStaminaCount StaminaRecoveryTime InfinitePhysicalStrength PlayerLevelAddStamina "
             "WordRankTotalRanking SaltFish_UnlockTime SaltFish_InviteCount SaltFish_InviteCountdown "
             "SaltFish_ProgressLeftMin SaltFish_PlayerPriceCount Settle_EarnMoneyLevel GridUnlockCountdown "
             "VideUnlock_Freeze VideUnlock_Refrigerate VideUnlock_Wheelbarrow DouYinReward")) {
    EXPECT_GT(Tables().GetCommonInt(name), 0) << name;
  }
  for (const char* name : {"GoodInitialFrofit", "Settle_EarnMoneyCount", "CustomerWordProbability"}) {
    EXPECT_GT(Tables().GetCommonFloat(name), 0) << name;
  }
  EXPECT_EQ(Tables().GetCommonInts("CustomerPayWay").size(), 4u);
  EXPECT_EQ(Tables().GetCommonFloats("WordRankFluctuate").size(), 2u);
  for (const std::string& sound : Split(Tables().GetCommon("CoinSound"), '|')) {
    EXPECT_TRUE(ResourcesManager::Load<Asset>(AssetConst::Path_Sounds + sound)) << sound;
  }

  // Two parallel lists: the first gives a point value for each bracket whose top stands at the
  // same place in the second. Hence equal lengths, ascending tops, and a last top that reaches the
  // highest level in the table.
  for (const auto& [points, brackets] : {std::pair{"DealerFavorability_Point", "DealerFavorability_Paragraph"},
                                         std::pair{"GoodsPriceLevel_Point", "GoodsPricLevele_Paragraph"}}) {
    const std::vector<int> tops = Tables().GetCommonInts(brackets);
    EXPECT_THAT(Tables().GetCommonInts(points), AllOf(testing::SizeIs(tops.size()), Each(AllOf(Ge(1), Le(5)))));
    EXPECT_TRUE(std::ranges::is_sorted(tops));
    EXPECT_THAT(tops.back(), AllOf(Ge(Tables().Rows<Level>().back().Level_Id), Le(100)));
  }
}

TEST_F(ShippedTablesTest, EveryTrackCanBeClimbedAndEveryGoodFindsACell) {
  // The rows run from level 0, and the tables of prices and expenses must be at least as long as
  // the table of values they go with, so that no level lacks its price.
  ExpectNumberedFrom<SupermarketUpValue>(0, 24);
  ExpectNumberedFrom<SupermarketUpValueConsume>(0, std::ssize(Tables().Rows<SupermarketUpValue>()));
  ExpectNumberedFrom<SupermarketExpenses>(0, std::ssize(Tables().Rows<SupermarketUpValue>()));
  ExpectNumberedFrom<SupermarketRecruit>(0, 2);
  ExpectNumberedFrom<SupermarketRecruitConsume>(0, std::ssize(Tables().Rows<SupermarketRecruit>()));
  ExpectNumberedFrom<NewWheelbarrow>(0, 2);
  ExpectNumberedFrom<AiFunction>(1, 10);

  // Upgrades one track until it reports its maximum and returns the value reached there. The info
  // is read afresh after each upgrade. With the default, the step from level 0 to 1 must already
  // cost something, as 0 + 1 >= 1; with firstPaidLevel 2 that step must be free and the later ones
  // paid. A step that leaves the value as it was fails too, since the player would pay for
  // nothing.
  const auto climb = [](auto& manager, auto info, auto upgrade, int firstPaidLevel = 1) {
    for (auto track = (manager.*info)(); !track.max; track = (manager.*info)()) {
      EXPECT_EQ(track.need > 0, track.level + 1 >= firstPaidLevel);
      EXPECT_NE(track.next, track.current);
      (manager.*upgrade)();
    }
    return (manager.*info)().current;
  };
  EXPECT_LE(climb(Shop(), &ShopManager::GetGoodsShelfInfo, &ShopManager::UpgradeGoodsShelf), 16);
  // The first step of this track is free, and the tutorial test below counts on that as well.
  EXPECT_EQ(climb(Shop(), &ShopManager::GetFreezingInfo, &ShopManager::UpgradeFreezing, 2), 24);
  EXPECT_EQ(climb(Shop(), &ShopManager::GetRefrigerateInfo, &ShopManager::UpgradeRefrigerate), 24);
  climb(Shop(), &ShopManager::GetProfitInfo, &ShopManager::UpgradeProfit);
  climb(Shop(), &ShopManager::GetCapacityInfo, &ShopManager::UpgradeCapacity);
  climb(Shop(), &ShopManager::GetReplenishmentInfo, &ShopManager::UpgradeReplenishment);
  climb(Cart(), &CartManager::GetCartInfo, &CartManager::UpgradeCart);
  climb(Staff(), &StaffManager::GetCashierNextInfo, &StaffManager::UpgradeCashierCount);
  climb(Staff(), &StaffManager::GetCashierEfficiencyNextInfo, &StaffManager::UpgradeCashierEfficiency);
  climb(Staff(), &StaffManager::GetStockingClerkNextInfo, &StaffManager::UpgradeStockingClerkCount);
  climb(Staff(), &StaffManager::GetStockingClerkEfficiencyNextInfo, &StaffManager::UpgradeStockingClerkEfficiency);

  // Needs the climbs above: the cells are counted in a fully upgraded shop, where there must be
  // one for each good of that shelf type.
  for (const int type : {kNormalShelf, kRefrigeratedShelf, kFrozenShelf}) {
    EXPECT_LE(std::ranges::count(Tables().GoodsList(), type, &Good::Goods_Pos), std::ssize(Shop().Data().Cells(type)));
  }
}

TEST_F(ShippedTablesTest, EveryGoodHasAPlaceAnIconAndAWayToOpen) {
  ExpectNumberedFrom<Dealer>(1, 5);
  ExpectNumberedFrom<OnlineActivity>(1, 3);
  EXPECT_EQ(Tables().OnlineList().size(), 3u);
  for (const OnlineActivity& day : Tables().OnlineList()) {
    // Whole minutes only: 300 would pass, 330 would not.
    EXPECT_EQ(day.Time % 60, 0);
    EXPECT_EQ(Tables().Require<Good>(day.GoodsId).UnlockType, kUnlockByActivity);
  }
  for (const Dealer& dealer : Tables().Dealers()) {
    EXPECT_EQ(dealer.Relation_WarehouseValue, dealer.Relation_Id);
    // A dealer whose table level is 0 is reported as unlocked at level 1, the lowest shown.
    EXPECT_EQ(Goods().GetGoodTypeData(dealer.Relation_Id)->UnlockLv, std::max(dealer.Relation_Level, 1));
    // Brings each dealer far up, so that the loop over the goods can compare a good's OpenOrder
    // with a level that can really be reached.
    Dealers().AddExp(dealer.Relation_Id, 1e6);
  }

  std::set<int> ids, categories;
  std::set<std::string> descriptions;
  for (const Good& good : Tables().GoodsList()) {
    SCOPED_TRACE(good.Id);
    // insert tells by its second member whether the value was new, so a repeated id or description
    // fails at the good that repeats it.
    EXPECT_TRUE(ids.insert(good.Id).second && descriptions.insert(good.Des).second);
    categories.insert(good.Goods_Type2);
    EXPECT_NO_THROW(DescriptionOf(static_cast<GoodType2>(good.Goods_Type2)));
    // The shelf follows from the first type: types up to 3 give 1, type 4 gives 2 and type 5 gives
    // 3.
    EXPECT_EQ(good.Goods_Pos, std::max(good.Goods_Type1 - 2, 1));
    EXPECT_TRUE(Goods().LoadIcon(good.Id));
    // OpenOrder has two meanings. For a good opened by an activity it is the id of that activity,
    // which must point back to the good, and there is no supplier; for the others it is the dealer
    // level that opens them.
    if (good.UnlockType == kUnlockByActivity) {
      EXPECT_EQ(good.Goods_Supplier, 0);
      EXPECT_EQ(Tables().Require<OnlineActivity>(good.OpenOrder).GoodsId, good.Id);
    } else {
      EXPECT_GE(Dealers().GetDealerData(good.Goods_Supplier)->Level, good.OpenOrder);
    }
  }
  EXPECT_GE(ids.size(), 120u);
  EXPECT_EQ(categories.size(), 20u);
}

TEST_F(ShippedTablesTest, LevelsRivalsAndTasksAreSound) {
  ExpectNumberedFrom<Level>(0, 51);
  double dearest = 0;
  for (const Good& good : Tables().GoodsList()) dearest = std::max<double>(dearest, good.Goods_Cost);
  for (const Level& level : Tables().Rows<Level>()) {
    SCOPED_TRACE(level.Level_Id);
    EXPECT_GT(level.Level_Exp, 0);
    EXPECT_THAT(level.Time, AllOf(Ge(60), Le(180)));
    EXPECT_LE(level.Level_CustomerGoodCount, 12) << "more would not fit the counter";
    // There must be a cash row even for the largest basket of the dearest good at ten times its
    // cost. With a cost of 20 and 12 goods, that is a bill of 2400.
    EXPECT_TRUE(Tables().GetCash(10 * dearest * level.Level_CustomerGoodCount));
    EXPECT_THAT(level.SaltFish_PosMaxPrice, AllOf(testing::Gt(100), Le(262144), Le(level.SaltFish_GoodMaxPrice)));
  }
  for (const auto& section : Tables().Rows<SaltFishGoodPriceSection>())
    EXPECT_THAT(section.Max, AllOf(Ge(section.Min), Le(1)));

  ExpectNumberedFrom<Pk>(1, 10);
  // The number of rivals stands both in the table and in the code, so a rival added to one must be
  // added to the other.
  EXPECT_EQ(Tables().GetMaxPk().ID, PKManager::kRivalCount);
  for (const Pk& rival : Tables().Rows<Pk>()) {
    EXPECT_THAT((Texts{rival.TrashTalk1, rival.TrashTalk2, rival.TrashTalk3, rival.TrashTalk}), Each(testing::Ne("")));
    // An exact comparison is fine here, as both sides are the float nearest to 0.1; a double 0.1
    // on the right would not match.
    EXPECT_EQ(rival.Pk_IncomeReduce, 0.1f);
    EXPECT_GT(rival.LuckyCat, 0);
  }

  ExpectNumberedFrom<Task>(1, 60);
  for (const Task& task : Tables().Rows<Task>()) {
    // A new game has no old warehouse, as StockTest shows, so a task about its capacity could not
    // be fulfilled there.
    EXPECT_NE(task.Type, static_cast<int>(TaskType::WarehouseCapacity));
    EXPECT_THAT(task.Task_Content, HasSubstr("{0}"));
  }
}

TEST_F(ShippedTablesTest, TextsCarryTheirPlaceholders) {
  const auto showsChange = AllOf(HasSubstr("{0}"), HasSubstr("{1}"));
  ExpectNumberedFrom<SupermarketUpDes>(1, 8);
  // Both placeholders are needed to show a value before and after an upgrade. Row 8 has to exist
  // but is not held to this.
  for (int id = 1; id <= 7; ++id) EXPECT_THAT(Tables().GetUpDes(id)->Des_2, showsChange);
  ExpectNumberedFrom<SupermarketRecruitDes>(1, 4);
  for (const int id : {1, 3}) EXPECT_THAT(Tables().GetRecruitDes(id)->Des_1, showsChange);
  for (const int id : {1, 2, 3, 4}) EXPECT_THAT(Tables().GetRecruitDes(id)->Des_2, showsChange);

  // The first three tables hold lines that name a price, the six after them lines that must not.
  ExpectLines(&SaltFishCustomerFirstWord::FirstWord, true);
  ExpectLines(&SaltFishPlayerWord::PlayerWord, true);
  ExpectLines(&SaltFishCustomerRebutWord::RebutWord, true);
  ExpectLines(&SaltFishCustomerEnterWord::EnterWord, false);
  ExpectLines(&SaltFishCustomerAgreeWord::AgreeWord, false);
  ExpectLines(&SaltFishCustomerBuyWord::BuyWord, false);
  ExpectLines(&SaltFishCustomerSuccessWord::SuccessWord, false);
  ExpectLines(&SaltFishCustomerFailWord::FailWord, false);
  ExpectLines(&SaltFishGoodPrefix::GoodPrefix, false);

  ExpectNumberedFrom<CustomerWord>(1, 12);
  for (const CustomerWord& figure : Tables().Rows<CustomerWord>()) EXPECT_GE(figure.WordArr().size(), 6u);
  EXPECT_GE(OnDemand<SupermarketName>().size(), 20u);
}

TEST_F(ShippedTablesTest, TheRankingHasRoomForEveryPlace) {
  const auto sections = OnDemand<WordRankSection>();
  // Row 0 is only the lower bound of the first stage, so it is not counted. The division drops a
  // remainder: ten stages sharing 1005 ranks would get 100 places each, and the starting rank has
  // to lie within those 1000.
  const int stages = static_cast<int>(sections.size()) - 1, places = Constant("WordRankTotalRanking") / stages;
  EXPECT_EQ(sections[0].Section_ValueMax, 0);
  EXPECT_GE(places, 100);
  EXPECT_LE(RankData::kStartRank, stages * places);
  for (int id = 1; id <= stages; ++id) {
    EXPECT_EQ(sections[id].Section_Id, id);
    // Each stage must span at least two values: after a maximum of 5 the next may be 7, but not 6.
    EXPECT_GT(sections[id].Section_ValueMax, sections[id - 1].Section_ValueMax + 1);
  }

  // The set drops repeated names, so this counts different ones and leaves room for a few repeats
  // in the list.
  std::set<std::string> names;
  for (const Rank& place : RankManager::Instance().GetTopRankList()) names.insert(place.Name);
  EXPECT_GE(names.size(), 90u);
}

TEST_F(ShippedTablesTest, TheTutorialCanBePlayedAsItIsWritten) {
  const Good &apple = Tables().Require<Good>(kGuideGoodId), &wings = Tables().Require<Good>(21911);
  // What three taps on the shelf put out; the checks on stock and on the first task below are
  // measured by it.
  const int threeTaps = 3 * Shop().GetReplenishmentCount();

  EXPECT_EQ(Shop().GetGoodsShelfInfo().current, 1);
  EXPECT_GE(Tables().GetUpValue(15)->Value_HallContainer, 6);
  EXPECT_EQ(Shop().GetFreezingInfo().current, 0);
  EXPECT_EQ(Shop().GetFreezingInfo().need, 0);
  EXPECT_GT(Shop().GetFreezingInfo().next, 0);
  EXPECT_EQ(Staff().GetCashierNextInfo().current + Staff().GetStockingClerkNextInfo().current, 0);

  EXPECT_EQ(Goods().GetUnlockGoods().front(), &apple);
  EXPECT_EQ(apple.Goods_Type2, static_cast<int>(GoodType2::Fruit));
  EXPECT_TRUE(Cart().JudgeCapacity(3));
  // Both the shelf and the three boxes must hold at least one good more than three taps move. At 4
  // goods a tap that makes 13, so that the third tap neither fills the shelf nor empties the cart.
  EXPECT_GE(std::min(Shop().GetGoodCapacity(apple), 3 * apple.Goods_ChestNum), 1 + threeTaps);
  EXPECT_EQ(Tables().GetTask(1)->Type, static_cast<int>(TaskType::Replenishment));
  EXPECT_LE(Tables().GetTask(1)->Task_Value, threeTaps);
  // The starting money has to pay for three boxes of apples and the first AI function together,
  // since nothing has been sold before.
  EXPECT_GE(Constant("InitialMoney"), 3 * apple.Goods_ChestNum * apple.Goods_Cost + Tables().GetAiFunction(1)->Ai_Gold);
  EXPECT_GE(Constant("StaminaInitial"), 9);
  // The delivery time grows with the boxes up to a maximum, so raising the time for one box does
  // not help once the maximum is below 45.
  EXPECT_GE(std::min(3 * Constant("OneBoxDeliveryTime"), Constant("DeliveryMaxTime")), 45);

  // The wings must be the first frozen good in table order, not just one of them, so a row put in
  // before them breaks this.
  EXPECT_EQ(FindBy(Tables().GoodsList(), &Good::Goods_Pos, kFrozenShelf), &wings);
  EXPECT_EQ(wings.OpenOrder, 0);
  EXPECT_EQ(wings.Goods_Supplier, 5);
  EXPECT_LE(wings.Goods_Cost * wings.Goods_ChestNum, 250);
  EXPECT_EQ(Dealers().GetLevelUnlockDealer(1), Tables().GetDealer(5));
  EXPECT_EQ(Dealers().GetLevelUnlockDealer(0), nullptr) << "dealer 5 must be the second by level";
  EXPECT_GE(Tables().GetPk(1)->Pk_Time, 3);

  // Comes last because it changes the player's data, while the checks above describe a new game.
  Player().SetGuideData();
  EXPECT_EQ(Goods().GetGoodSellPrice(apple), 6.83f);
}

}  // namespace

}  // namespace market
