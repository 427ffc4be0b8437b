/*
 * Orders goods through the restock page and the stockout list, and checks what is paid, what is
 * sent and what is refused. SetUp starts the game with 1000 coins, so that the expected balances
 * are easy to follow. Money and Deliveries reach into the live data, which the tests change to
 * bring about one obstacle at a time. Paying on the restock page adds a delivery to that list,
 * whereas the video on the stockout list puts the boxes straight into the cart.
 */
#include "model/config/JsonManager.h"
#include "model/goods/DealerManager.h"
#include "model/goods/GoodManager.h"
#include "panels/StockScreenTest.h"
#include "tutorial/GuideIds.h"
#include "tutorial/GuideManager.h"

namespace market {
namespace {

using namespace StockSteps;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr char kRestock[] = "Panel_Restock";
constexpr char kPay[] = "Panel_Restock/*/Button_SettleAccounts";
constexpr char kByTruck[] = "Panel_StockoutList/Content/Button_OneKeyRestock";
constexpr char kByVideo[] = "Panel_StockoutList/Content/Button_RestockByAd";
constexpr char kStockoutNames[] = "Panel_StockoutList/*/Text_GoodName";

class OrderingTest : public StockScreenTest {
 protected:
  void SetUp() override {
    StockScreenTest::SetUp();
    Start();
    Money() = 1000;
  }

  static std::vector<DeliveryPtr>& Deliveries() { return Cart().Data().DeliveryList; }
  static void SendThreeDeliveries() {
    // The long time keeps the deliveries on the road while a test runs, so that their slots stay
    // taken.
    for (int i = 0; i < CartManager::kMaxDeliveries; ++i) Cart().CreateDeliveryGoods()->TotalTime = 1000;
  }
  std::string Row(std::string_view good) { return FindRow(*game, kRestock, good); }

  // Apples lack three pieces, bananas more than a box, and the carrots' cell can be filled from the cart.
  void OpenStockoutList() {
    // A cell holds 20 pieces here: apples lack 3, bananas 18, and the 15 missing carrots lie in
    // the cart, which keeps them off the list.
    Put(Cell(0), kApple, 17);
    Put(Cell(1), kBanana, 2);
    Put(Cell(2), kCarrot, 5);
    Cart().AddGoodToCart(kCarrot, 15);
    Show("Panel_StockoutList");
  }
};

TEST_F(OrderingTest, BoxesChosenUnderSeveralTabsLeaveAsOneDelivery) {
  // The list is handed out by reference, so this marks both goods as new. They belong under
  // different tabs, hence the two badges expected below.
  GoodManager::Instance().NewUnlockGoodList() = {kCarrot, kMilk};
  OpenRestock(*game);
  ChooseBoxes(*game, {"香蕉", 3});
  Tap(Row("香蕉") + "/Button_Sub");
  ChooseBoxes(*game, {"胡萝卜", 1});
  ChooseBoxes(*game, {"冻鸡翅", 1});
  game->Wait(0.4);
  // Two boxes of bananas and one of carrots make 3 under the normal tab, and the wings 1 under the
  // frozen one. The sum is 2 * 25 + 10 + 60 = 120 coins.
  EXPECT_THAT(Texts("Panel_Restock/*/Select_Type1/*/Text_SelectCount"), ElementsAre("3", "1"));
  EXPECT_THAT(Texts("Panel_Restock/*/Image_Total/Text_Total*"), ElementsAre("已选4箱", "120.00元"));
  EXPECT_EQ(Screen::All("Panel_Restock/*/Select_Type1/*/Image_New").size(), 2u);
  EXPECT_EQ(game->TextOf("Panel_Restock/*/Text_PutOn"), "冷冻肉类在冷冻区上货");

  ASSERT_TRUE(PayOrder(*game));
  EXPECT_EQ(Money(), 880);
  ASSERT_EQ(Deliveries().size(), 1u);
  EXPECT_EQ(Deliveries()[0]->TotalBoxCount, 4);
  // The time grows with the number of boxes, 4 here, up to the limit in the tables.
  EXPECT_EQ(Deliveries()[0]->TotalTime,
            std::min(4 * Tables().GetCommonInt("OneBoxDeliveryTime"), Tables().GetCommonInt("DeliveryMaxTime")));
  EXPECT_THAT(Deliveries()[0]->PurchaseList,
              ElementsAre(FieldsAre(kBanana, 20, 2.5f, _), FieldsAre(kCarrot, 10, 1, _), FieldsAre(kWings, 10, 6, _)));
  EXPECT_EQ(PlayerDataManager::Instance().GetAveragePrice(kBanana), 2.5f);
  EXPECT_THAT(GoodManager::Instance().NewUnlockGoodList(), ElementsAre(kMilk));
}

TEST_F(OrderingTest, EveryOpeningStartsAfreshAndListsWhatHasOpenedSince) {
  OpenRestock(*game);
  EXPECT_EQ(Row("桃子"), "");
  ChooseBoxes(*game, {"冻鸡翅", 1});
  ClosePage(*game);

  DealerManager::Instance().GetDealerData(1)->Level = 1;
  OpenRestock(*game);
  EXPECT_THAT(Texts("Panel_Restock/*/Text_GoodName"), ElementsAre("苹果", "香蕉", "桃子", "金枕头大榴莲"));
  // Nothing has been chosen since the page reopened, so a delivery here would mean that the box of
  // wings had survived the closing.
  Tap(kPay);
  EXPECT_THAT(Deliveries(), IsEmpty());
}

TEST_F(OrderingTest, ARefusedOrderKeepsTheChoiceAndTheCoins) {
  OpenRestock(*game);
  ChooseBoxes(*game, {"苹果", 2});
  const auto refused = [&] {
    // The pair holds copies, so it keeps the old coins and the old list while the tap works on the
    // live ones. Deliveries are compared by pointer, not by content.
    const auto before = std::pair(Money(), Deliveries());
    Tap(kPay);
    return before == std::pair(Money(), Deliveries()) && game->SeesText("已选2箱");
  };

  // The coins suffice until the last step, so each refusal before it has to come from the slots or
  // the room.
  SendThreeDeliveries();
  EXPECT_TRUE(refused() && Told("派送条目已满，请稍后再来"));

  Deliveries().pop_back();
  // Boxes on the road take up room as well: capacity - 1 of them and the 2 chosen are one too
  // many. The cart can still grow, so the page offers the expansion instead of a tip.
  Deliveries()[0]->TotalBoxCount = Cart().GetCapacity() - 1;
  EXPECT_TRUE(refused());
  Tap("Panel_CartCapacity/Content/Button_Close");

  while (!Cart().LevelMax()) Cart().UpgradeCart();
  FillCart(kCarrot);
  EXPECT_TRUE(refused() && Told("推车容量已达上限"));

  Cart().ResetCartData();
  // Two boxes of ten apples at 4 coins cost 80, so this is one cent short.
  Money() = 79.99;
  EXPECT_TRUE(refused() && Told("金币不足！"));
  EXPECT_TRUE(game->Sees("Panel_LuckyCat"));
}

TEST_F(OrderingTest, TheTutorialsFrozenOrderNeedsCoinsButNoRoom) {
  FillCart(kCarrot);
  Guides().CurrentGuidingId = GuideIds::kFrozenPayOrder;
  Money() = 0;
  EXPECT_FALSE(OrderBoxes(*game, {{"冻鸡翅"}}));
  EXPECT_FALSE(game->Sees("Panel_LuckyCat"));
  // Exactly one box of wings, ten pieces at 6 coins. The choice outlived the refusal, so paying
  // again is enough, although the cart is still full.
  Money() = 60;
  EXPECT_TRUE(PayOrder(*game));
}

TEST_F(OrderingTest, ARowStopsAtNinetyNineBoxesAndTheDearestGoodStillFits) {
  // This level also brings the one-key button onto the page, so the overflow check covers the
  // fuller layout.
  PlayerDataManager::Instance().Data().Level = Tables().GetCommonInt("PurchaseGoodsVide");
  OpenRestock(*game);
  const std::string row = Row("金枕头大榴莲");
  EXPECT_FALSE(game->CanTap(row + "/Button_Sub"));
  ChooseBoxes(*game, {"金枕头大榴莲", 99});
  EXPECT_FALSE(game->CanTap(row + "/Button_Add"));
  EXPECT_EQ(game->TextOf(row + "/Text_UnitPrice"), "单价9999.99元");
  EXPECT_THAT(Overflowing(), IsEmpty());
}

TEST_F(OrderingTest, MarksAndGaugesTellTheStock) {
  Put(Cell(0), kApple, 5);
  Put(Cell(1), kBanana, 20);
  Cart().AddGoodToCart(kApple, 10);
  const auto gauges = [&] {
    OpenRestock(*game);
    std::vector<float> fills;
    for (const Seen& bar : Screen::All(Row("苹果") + "/Image_ProgressBg/*")) fills.push_back(*bar.Fill());
    ClosePage(*game);
    return fills;
  };
  // Without either feature there is no bar. The cart's 10 apples fill 10 / 20 = 0.5 of the cell's
  // capacity; with both features the first bar shows cart and shelf together, 15 / 20 = 0.75, and
  // the second the shelf alone, 5 / 20 = 0.25.
  EXPECT_THAT(gauges(), IsEmpty());
  Shop().OpenAI(AIFeature::ShowPurchaseListGoodInWarehouse);
  EXPECT_THAT(gauges(), ElementsAre(0.5f));
  Shop().OpenAI(AIFeature::ShowPurchaseListGoodInShelf);
  EXPECT_THAT(gauges(), ElementsAre(0.75f, 0.25f));

  OpenRestock(*game);
  const auto marks = [&](std::string_view good) {
    return std::pair(game->Sees(Row(good) + "/Image_Outofstock"), game->Sees(Row(good) + "/Image_NotShelf"));
  };
  // Apples count as short although the cart has some, a full cell gets no mark, and carrots have
  // no cell at all.
  EXPECT_EQ(marks("苹果"), std::pair(true, false));
  EXPECT_EQ(marks("香蕉"), std::pair(false, false));
  EXPECT_EQ(marks("胡萝卜"), std::pair(false, true));
}

TEST_F(OrderingTest, TheOneKeyButtonComesWithALevelAndSwapsThePageForTheStockoutList) {
  constexpr char kOneKey[] = "Panel_Restock/*/Button_OneKeyRestock";
  OpenRestock(*game);
  EXPECT_FALSE(game->Sees(kOneKey));
  ClosePage(*game);

  PlayerDataManager::Instance().Data().Level = Tables().GetCommonInt("PurchaseGoodsVide");
  OpenRestock(*game);
  Tap(kOneKey);
  EXPECT_FALSE(game->Sees(kRestock));
  EXPECT_TRUE(game->Sees("Panel_StockoutList/*/Image_None"));
  Tap(kByTruck);
  EXPECT_TRUE(Told("请至少选择一件商品"));
}

TEST_F(OrderingTest, TheStockoutListOrdersTheTabOnShowOnceAndRemembersIt) {
  OpenStockoutList();
  EXPECT_THAT(Texts(kStockoutNames), ElementsAre("苹果", "香蕉"));
  // Rows start with one box each, so one more of bananas makes 1 + 2 = 3.
  Tap("Panel_StockoutList/*/Item_1/Button_Add");
  EXPECT_TRUE(game->SeesText("已选3箱"));
  Tap("Panel_StockoutList/Content/Button_Box");

  // The place is looked up once, because the first tap may already take the button away. The
  // second tap must not order again: 2 boxes of bananas cost 50 in total.
  const Vec2 button = game->Look(kByTruck).rect.Center();
  game->TapAt(button);
  game->TapAt(button);
  EXPECT_EQ(Money(), 950);
  ASSERT_EQ(Deliveries().size(), 1u);
  EXPECT_THAT(Deliveries()[0]->PurchaseList, ElementsAre(FieldsAre(kBanana, 20, 2.5f, _)));

  // Only bananas lack a full box, so seeing them alone shows that the box tab was remembered.
  Relaunch();
  Show("Panel_StockoutList");
  EXPECT_THAT(Texts(kStockoutNames), ElementsAre("香蕉"));
}

TEST_F(OrderingTest, TheVideoNeedsCoinsButNoFreeTruck) {
  SendThreeDeliveries();
  OpenStockoutList();
  Tap(kByTruck);
  EXPECT_TRUE(Told("派送条目已满"));

  // One box of apples at 40 and one of bananas at 25 cost 65, so 64 is just too little.
  Money() = 64;
  Tap(kByVideo);
  EXPECT_EQ(InCart(kApple), 0);
  Tap("Panel_LuckyCat/*/Button_Close");

  Money() = 65;
  Tap(kByVideo);
  EXPECT_EQ(Money(), 0);
  EXPECT_EQ(InCart(kApple), 10);
  EXPECT_EQ(InCart(kBanana), 10);
  EXPECT_EQ(Deliveries().size(), 3u);
  EXPECT_FALSE(game->Sees("Panel_StockoutList"));
}

}  // namespace
}  // namespace market
