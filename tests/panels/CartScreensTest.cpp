/*
 * Drives the picker, the exchange and the overview of the cart through taps, and checks the texts
 * on screen as well as the data behind them. SetUp starts the game and moves one unit to the left,
 * which brings the normal shelf with the first cell into view. The tests arrange shop and cart
 * directly through the managers and then act on the screen. Where two of them change something
 * beneath an open page, they raise RefreshCart before they look again.
 */
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "model/config/JsonManager.h"
#include "model/goods/GoodManager.h"
#include "panels/StockScreenTest.h"
#include "panels/stock/cart/Panel_CartInfo.h"

namespace market {
namespace {

using namespace FloorSteps;
using namespace StockSteps;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kFirstCell[] = "Panel_Shop/*/Unit1/*/NormalItem_1_1";
constexpr char kPutOn[] = "Panel_Cart/*/Item_0/Button_PutOn";
constexpr char kJump[] = "Panel_Cart/*/Button_Jump";
constexpr char kOverview[] = "Panel_Main/BottomBar/Button_Cart";

class CartScreensTest : public StockScreenTest {
 protected:
  void SetUp() override {
    StockScreenTest::SetUp();
    Start();
    GoToNextUnit(*game, Side::Left);
  }

  // Asks for the selling price at the time of the call and leaves the difference unrounded;
  // callers round it to two places to match the text on the page.
  static double Profit(int goodId, double cost) {
    return GoodManager::Instance().GetGoodSellPrice(*Tables().GetGood(goodId)) - cost;
  }
};

TEST_F(CartScreensTest, ThePickerOpensOnWhatFitsTheCellAndPutsOnOnePiece) {
  Tap(kFirstCell);
  EXPECT_TRUE(game->Sees("Panel_Cart/*/Image_None"));
  ClosePage(*game);

  Put(Cell(1), kApple, 0);
  for (const int good : {kMilk, kApple, kCarrot, kBanana}) Cart().AddGoodToCart(good, 1);
  Tap(kFirstCell);
  EXPECT_THAT(Texts("Panel_Cart/*/Text_GoodName"), ElementsAre("胡萝卜"));
  EXPECT_EQ(FindRow(*game, "Panel_Cart", "苹果"), "") << "a cell holds it, if only with no piece";

  Tap(FindRow(*game, "Panel_Cart", "香蕉") + "/Button_PutOn");
  EXPECT_EQ(Cell(0).GoodId, kBanana);
  EXPECT_EQ(Cell(0).Count, 1);
  // The cart held a single banana, so its entry is gone altogether instead of staying with zero
  // pieces.
  EXPECT_EQ(Cart().GetGoodData(kBanana), nullptr);
  EXPECT_FALSE(game->Sees("Panel_Cart"));
  EXPECT_EQ(game->TextOf("Panel_AddToGoodsShelf/*/Text_PurchaseAveragePrice"), "2.5元");
  EXPECT_EQ(game->TextOf("Panel_AddToGoodsShelf/*/Text_Profit"), Util::Round(Profit(kBanana, 2.5), 2) + "元");
}

TEST_F(CartScreensTest, GoodsForAnotherKindOfShelfLeadToItsFirstFreeCell) {
  while (!Shop().FreezingLevelMax()) Shop().UpgradeFreezing();
  while (Shop().Data().GoodsShelfList.size() < 16) Shop().UpgradeGoodsShelf();
  // Each call starts at the unit where the last one ended. Consecutive calls must therefore ask
  // for different kinds of shelf, or the notice that the player stands elsewhere would not be due.
  // The unit on view also needs an empty cell, as at(0) throws without one.
  const auto jump = [&](int goodId, std::string_view shelfName) {
    Cart().ResetCartData();
    Cart().AddGoodToCart(goodId, 1);
    game->Wait(0.5);
    game->Tap(CellsShowing("Image_PutOnTip").at(0));
    game->Wait(0.4);
    EXPECT_TRUE(game->SeesText(Format("您不在【{0}】前", shelfName)));
    EXPECT_FALSE(game->CanTap(kPutOn));
    game->Tap(kJump);
    game->Wait(1.5);
    return UnitOnView();
  };
  const auto occupy = [](int type, int shelves, int goodId) {
    const std::vector<CellPtr> cells = Shop().Data().Cells(type);
    for (int i = 0; i < shelves * GoodsShelfData::kCellCount; ++i) Put(*cells[i], goodId, 1);
  };

  EXPECT_EQ(jump(kWings, "冷冻货架"), "冷冻1");
  // A unit holds two normal shelves. With 2 shelves full the first free cell is in unit 2; with 13
  // full it is on shelf 14, the second shelf of unit 7.
  occupy(kNormalShelf, 2, kApple);
  EXPECT_EQ(jump(kBanana, "普通货架"), "货柜2");
  occupy(kFrozenShelf, 2, kMilk);
  EXPECT_EQ(jump(kWings, "冷冻货架"), "冷冻2");
  occupy(kNormalShelf, 13, kApple);
  EXPECT_EQ(jump(kBanana, "普通货架"), "货柜7");
  // With each refrigerated cell locked there is no free one to find, and the jump falls back to
  // the first unit of that kind.
  for (const CellPtr& cell : Shop().Data().Cells(kRefrigeratedShelf)) cell->Lock = true;
  EXPECT_EQ(jump(kMilk, "保鲜货架"), "保鲜1");
}

TEST_F(CartScreensTest, AnExchangeReturnsTheOldPiecesOnlyOnceANewGoodIsChosen) {
  Put(Cell(0), kApple, 7);
  Cart().AddGoodToCart(kBanana, 5);
  // Cancelling has to come first: it leaves the 7 apples in place for the second pass, which
  // trades them for one banana.
  for (const bool choose : {false, true}) {
    Tap(kFirstCell);
    Tap("Panel_GoodInfo/Content/Button_Exchange");
    choose ? Tap(kPutOn) : ClosePage(*game);
    EXPECT_EQ(Cell(0).GoodId, choose ? kBanana : kApple);
    EXPECT_EQ(Cell(0).Count, choose ? 1 : 7);
    EXPECT_EQ(InCart(kApple), choose ? 7 : 0);
  }
}

TEST_F(CartScreensTest, AGoodLeavesItsCellOnlyIfTheCartHasRoom) {
  Put(Cell(0), kDurian, 7);
  FillCart(kCarrot);
  Tap(kFirstCell);
  EXPECT_THAT(Overflowing(), IsEmpty());
  Tap("Panel_GoodInfo/Content/Button_Exchange");
  Tap("Panel_GoodInfo/Content/Button_Remove");
  EXPECT_TRUE(Told("推车容量不足，无法更换") && Told("推车容量不足，无法撤下"));
  EXPECT_EQ(Cell(0).Count, 7);

  // One box of carrots less is room enough for the 7 pieces, so the same tap that was refused now
  // succeeds.
  Cart().SubBoxFromCart(kCarrot, 1);
  Tap("Panel_GoodInfo/Content/Button_Remove");
  EXPECT_TRUE(Cell(0).IsEmpty());
  EXPECT_EQ(InCart(kDurian), 7);
  EXPECT_FALSE(game->Sees("Panel_GoodInfo"));
}

TEST_F(CartScreensTest, TheOverviewListsEveryLineWithItsProfitAndNoPutOnButton) {
  Put(Cell(0), kApple, 1);
  Cart().AddGoodToCart(kWings, 1);
  // Ten apples fill a box, so 11 pieces take 2.
  Cart().AddGoodToCart(kApple, 11);
  // The third number is the cost of one piece. The high one for durians makes a long profit text
  // for the overflow check.
  Cart().AddGoodsToCart({{kBanana, 10, 2}, {kDurian, 10, 9999.99f}});
  Tap(kOverview);
  const auto profit = [](int goodId, double cost) { return "利润" + Util::Round(Profit(goodId, cost), 2) + "元"; };
  EXPECT_THAT(Texts("Panel_CartInfo/*/Item_0/Text_*"), ElementsAre("苹果", profit(kApple, 4), "11", "x2箱"));
  EXPECT_EQ(game->TextOf("Panel_CartInfo/*/Item_1/Text_Profit"), profit(kBanana, 2));
  EXPECT_EQ(Screen::All("Panel_CartInfo/*/Image_NotShelf").size(), 2u);
  EXPECT_FALSE(game->Sees("Panel_CartInfo/*/Button_PutOn"));
  EXPECT_THAT(Overflowing(), IsEmpty());
  EXPECT_EQ(Cart().Data().GoodList.back()->GoodId, kWings);
}

TEST_F(CartScreensTest, TheOverviewPutsAGoodOnTheCellThatItWasGiven) {
  Cart().AddGoodToCart(kApple, 2);
  Tap(kOverview);
  // Without a cell the page offers no put-on buttons, as the test above shows; the event makes it
  // draw its rows again.
  UI().GetPanel<Panel_CartInfo>()->SetGoodItemOfShelf(Shop().Data().Cells(kNormalShelf)[0]);
  Raise(Events::RefreshCart);
  Tap("Panel_CartInfo/*/Button_PutOn");
  Tap("Panel_GoodInfo/Content/Button_Continue");
  EXPECT_EQ(Cell(0).Count, 1);
  EXPECT_EQ(InCart(kApple), 1);
}

TEST_F(CartScreensTest, TheCapacityBarFollowsAnExpansion) {
  constexpr char kBoxes[] = "Panel_CartInfo/*/Text_CartCapacity";
  constexpr char kExpand[] = "Panel_CartInfo/*/Button_ExpandCapacity";
  const int capacity = Cart().GetCapacity();
  // One box too many: the text stops at the capacity, but the box is kept and counts once the cart
  // has grown.
  Cart().AddBoxToCart(kApple, capacity + 1);
  Tap(kOverview);
  EXPECT_EQ(game->TextOf(kBoxes), Format("{0}/{0}", capacity));

  Tap(kExpand);
  Tap("Panel_CartCapacity/Content/Button_AddByMoney");
  EXPECT_EQ(game->TextOf(kBoxes), Format("{0}/{1}", capacity + 1, Cart().GetCapacity()));

  while (!Cart().LevelMax()) Cart().UpgradeCart();
  Raise(Events::RefreshCart);
  EXPECT_FALSE(game->Sees(kExpand));
}

}  // namespace
}  // namespace market
