/*
 * Plays the shop floor screen in the running game. Tests change the shop, cart and staff managers
 * directly, raise the event that makes the panel redraw, let some frames pass, and then look up
 * nodes by path pattern to compare their texts, sprites and counts. Because the changes bypass the
 * screen, a test calls Redraw or raises an event itself before it looks. FullestFloor repeats the
 * heaviest case at two screen heights.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "framework/ui/UIManager.h"
#include "model/customers/CustomerManager.h"
#include "model/flow/GameManager.h"
#include "model/player/StaminaManager.h"
#include "model/shop/ShopManager.h"
#include "model/staff/StaffManager.h"
#include "model/stock/CartManager.h"
#include "play/Cashier.h"
#include "play/FloorSteps.h"
#include "play/GameTest.h"
#include "play/StockSteps.h"
#include "shopfloor/floor/Panel_Shop.h"
#include "tutorial/GuideManager.h"

namespace market {
namespace {

using namespace FloorSteps;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Apple and banana stand on the normal shelves of the first two tabs, while the mark for milk is
// expected on the third.
constexpr int kApple = 10101, kBanana = 10102, kMilk = 21811;
constexpr char kReplenish[] = "Panel_Shop/Cart/Button_Replenishment";
// The patterns name Unit1, so they match only that unit's cells. An apple cell shows one
// Image_GoodIcon for each piece, so counting kPieces gives the size of the stack.
constexpr char kFirstCell[] = "Panel_Shop/*/Unit1/*/NormalItem_1_1";
constexpr char kPieces[] = "Panel_Shop/*/Unit1/*/Image_GoodIcon";
constexpr char kFigures[] = "Panel_Shop/*/NpcEnterShop";

class ShopFloorTest : public GameTest {
 protected:
  void SetUp() override { Launch().Wait(0.5); }

  static ShopManager& Shop() { return ShopManager::Instance(); }
  static CartManager& Cart() { return CartManager::Instance(); }
  // The index runs on from shelf to shelf in steps of kCellCount, so Cell(kCellCount) is the first
  // cell of the second shelf.
  static GoodsShelfCellData& Cell(int index) { return *Shop().Data().Cells(kNormalShelf).at(index); }
  static size_t Count(std::string_view pattern) { return Screen::All(pattern).size(); }

  // Takes the total to reach, not the number to add, and a new shop already has one shelf. The
  // loop ends only when the list has grown that far, so the count must be one the shop can reach.
  void BuyShelves(size_t count) {
    while (Shop().Data().GoodsShelfList.size() < count) Shop().UpgradeGoodsShelf();
    // Cells are made over several frames, so a test that looks at once could find a unit half
    // built.
    game->Wait(0.5);
  }
  static void Put(const GoodsShelfCellData& cell, int goodId, int count) {
    Shop().AddGoodToShelf(goodId, count, cell.GoodsShelfId, cell.PositionId, cell.GoodsShelfType);
  }
  // Raises the event by hand, because the tests alter counts and carts without going through the
  // game's own steps.
  void Redraw() {
    Raise(Events::UpdateShelf);
    game->Wait(0.1);
  }
  // Gives each cell of all zones a good, in table order and starting over when the table runs out,
  // with a wide price so that the check for overflowing text has something to find.
  void FillEveryCell() {
    BuyShelves(16);
    while (!Shop().FreezingLevelMax()) Shop().UpgradeFreezing();
    while (!Shop().RefrigerateLevelMax()) Shop().UpgradeRefrigerate();
    const auto& goods = Tables().GoodsList();
    size_t next = 0;
    for (const CellPtr& cell : Shop().Data().AllCells()) {
      Put(*cell, goods[next++ % goods.size()].Id, 20);
      cell->Price = 9999.99;
    }
    // Counts through the features as integers, so the gauges' enumerators must stay consecutive,
    // with ShowGoodsCount first and ShowGoodsShelfProportion last.
    for (int id = AIFeature::ShowGoodsCount; id <= AIFeature::ShowGoodsShelfProportion; ++id) Shop().OpenAI(id);
    Redraw();
  }
  // A positive distance moves the finger to the right and brings in the unit on the left. The wait
  // lets the slide come to rest.
  void Swipe(float distance) {
    game->Drag({-distance / 2, 60}, {distance / 2, 60});
    game->Wait(0.6);
  }
};

TEST_F(ShopFloorTest, ASwipeMovesOnePositionAndStopsAtTheEdge) {
  BuyShelves(4);
  // The floor opens between two units, where UnitOnView is empty. A drag of 40 is too short to
  // move, 60 is enough for one position, and even 600 goes no further than one: from 货柜1 back to
  // the middle.
  const std::pair<float, std::string> swipes[] = {{40, ""}, {60, "货柜1"}, {-40, "货柜1"}, {-600, ""}, {-60, "货柜2"}};
  for (const auto& [distance, unit] : swipes) {
    Swipe(distance);
    EXPECT_EQ(UnitOnView(), unit) << distance;
    // The replenishment button belongs to a unit, so it is hidden in the middle position.
    EXPECT_EQ(game->Sees(kReplenish), !unit.empty()) << distance;
  }
  EXPECT_FALSE(game->SeesText("滑到边缘"));

  // Four shelves make two units, so 货柜2 is the last on the right. This swipe must leave the view
  // there and show the tip exactly once.
  Swipe(-200);
  EXPECT_EQ(UnitOnView(), "货柜2");
  const auto isEdgeTip = [](const Seen& seen) { return seen.Text() == "老板，当前货架滑到边缘啦！"; };
  EXPECT_EQ(std::ranges::count_if(Screen::All("System/*"), isEdgeTip), 1);

  // While the second guide runs, a swipe that would otherwise lead away is ignored.
  Guides().IsSecondGuide = true;
  Swipe(200);
  EXPECT_EQ(UnitOnView(), "货柜2");
}

TEST_F(ShopFloorTest, SideButtonsAndTabsLeadToEveryUnit) {
  EXPECT_FALSE(game->Sees("Panel_Shop/ZoneSwitch/Button_Shelf2"));
  BuyShelves(11);

  std::vector<std::string> visited;
  // Each entry reads as unit, number of empty cells and the name on the right button, such as
  // 货柜1(12)>货柜2. Returning false lets the visit go on to the next unit.
  VisitUnits(*game, [&] {
    const std::string right = "Panel_Shop/GoodsShelfs/Button_Right";
    const std::string next = game->CanTap(right) ? game->TextOf(right + "/Text_Right") : "";
    const size_t cells = CellsShowing("Image_PutOnTip").size();
    const std::string size = UnitOnView().starts_with("货柜") ? Format("({0})", cells) : "";
    visited.push_back(Format("{0}{1}>{2}", UnitOnView(), size, next));
    return false;
  });
  // Eleven shelves stand two to a unit: eight fill the four units of the first zone, and three
  // give the second zone a double unit and a single one with 6 cells.
  EXPECT_THAT(visited, ElementsAre("货柜3(12)>货柜1", "货柜1(12)>货柜2", "货柜2(12)>货柜4", "货柜4(12)>",  //
                                   "货柜5(12)>货柜6", "货柜6(6)>",                                         //
                                   "冷冻2>冷冻1", "冷冻1>保鲜1", "保鲜1>保鲜2", "保鲜2>"));

  // The position carries over, as far as the zone reaches.
  GoToZone(*game, 1);
  // The visit ended at the last of four units in zone 3, so zone 1 opens at its fourth, 货柜4. Zone
  // 2 has only two units and stops at 货柜6.
  EXPECT_EQ(UnitOnView(), "货柜4");
  GoToZone(*game, 2);
  EXPECT_EQ(UnitOnView(), "货柜6");
}

// The side buttons stand close beside the outer cells of a double unit, and only their own strip answers for them.
TEST_F(ShopFloorTest, ATapAtTheOuterEdgeOfACellBesideASideButtonReachesTheCell) {
  // Six shelves make three units with 货柜1 between the others, so it has a button on both sides.
  BuyShelves(6);
  ASSERT_TRUE(GoToUnit(*game, 1, "货柜1"));
  ASSERT_TRUE(game->CanTap("Panel_Shop/GoodsShelfs/Button_Left") &&
              game->CanTap("Panel_Shop/GoodsShelfs/Button_Right"));

  std::vector<std::string> missed;
  for (const auto& [shelf, side] : {std::pair{1, 0.0f}, {2, 1.0f}}) {
    for (const int row : {0, 1, 2}) {
      // Cells are numbered row by row in two columns, so shelf 1 gives cells 1, 3 and 5 on the
      // left and shelf 2 gives 2, 4 and 6 on the right.
      const Seen cell = game->Look(CellOnView(shelf, 2 * row + shelf));
      // Lands two units inside the outer edge, as close to the side button as a tap on the cell
      // can be.
      game->TapAt(cell.rect.At({side, 0.5f}) + Vec2{side > 0 ? -2.0f : 2.0f, 0});
      if (game->WaitUntil([&] { return game->Sees("Panel_Cart"); }, 2)) {
        StockSteps::ClosePage(*game);
        game->WaitForGone("Panel_Cart");
      } else {
        // Notes where the tap led before going back, since a stray one may have changed the unit.
        // Collecting the misses lets the remaining cells be tried as well.
        missed.push_back(Format("{0} led to {1}", cell.path, UnitOnView()));
        ASSERT_TRUE(GoToUnit(*game, 1, "货柜1"));
      }
    }
  }
  EXPECT_THAT(missed, IsEmpty());
}

TEST_F(ShopFloorTest, AUnitKeepsItsGoodsAsItGrowsAndForgetsThemWhenTheShopIsReset) {
  GoToNextUnit(*game, Side::Left);
  Put(Cell(0), kApple, 3);
  Redraw();
  BuyShelves(6);
  // The unit has grown from one shelf to two, and the stack must move along with its cell.
  ASSERT_EQ(Count(kPieces), 3u);
  const Rect cell = game->Look(kFirstCell).rect;
  for (const Seen& piece : Screen::All(kPieces)) EXPECT_TRUE(cell.Contains(piece.rect.Center()));

  GoToNextUnit(*game, Side::Left);
  ASSERT_EQ(UnitOnView(), "货柜3");
  // The unit on view no longer exists after the reset, so the view has to fall back to 货柜1.
  Shop().ResetGoodsShelf();
  game->Wait(0.5);
  EXPECT_EQ(UnitOnView(), "货柜1");
  EXPECT_EQ(Count(kPieces), 0u);

  // With the one shelf full there is no place for a new good, whatever the hidden units once showed.
  for (int i = 0; i < GoodsShelfData::kCellCount; ++i) Put(Cell(i), kApple, 1);
  Cart().AddGoodToCart(kBanana, 1);
  Redraw();
  EXPECT_EQ(Count("Panel_Shop/ZoneSwitch/*/New_*"), 0u);
}

TEST_F(ShopFloorTest, ShelvesBoughtWhileTheCellsAreStillBeingMadeAllAppear) {
  BuyShelves(2);
  Shop().UpgradeGoodsShelf();
  // Far shorter than the usual half second, so the next purchases come while the third shelf's
  // cells are still being made.
  game->Wait(0.05);
  BuyShelves(4);
  GoToNextUnit(*game, Side::Right);
  EXPECT_EQ(CellsShowing("Image_PutOnTip").size(), 12u);
}

TEST_F(ShopFloorTest, OneTapSpendsOnePointAndFlowsOnIntoTheNextCell) {
  GoToNextUnit(*game, Side::Left);
  EXPECT_FALSE(game->CanTap(kReplenish));

  const int perTap = Shop().GetReplenishmentCount();
  Put(Cell(0), kApple, 1);
  // Leaves room for exactly one apple, whatever the capacity of the good is.
  Cell(0).Count = Cell(0).Capacity - 1;
  Put(Cell(3), kBanana, 1);
  Cart().AddGoodToCart(kApple, 7);
  Cart().AddGoodToCart(kBanana, perTap);
  Redraw();
  EXPECT_EQ(game->TextOf("Panel_Shop/*/Text_CartGoodCount"), "7");
  EXPECT_EQ(Count("Panel_Shop/Cart/Image_CartBox*"), 2u);

  const int stamina = StaminaManager::Instance().CurrentStamina();
  game->Tap(kReplenish);
  EXPECT_EQ(Cell(0).Count, Cell(0).Capacity);
  // A tap moves perTap pieces: one apple fills the first cell and the other perTap - 1 go as
  // bananas to the one already there, which makes perTap. One banana stays in the cart for the
  // next tap.
  EXPECT_EQ(Cell(3).Count, perTap);
  EXPECT_EQ(StaminaManager::Instance().CurrentStamina(), stamina - 1);
  EXPECT_EQ(Count("Panel_Shop/FlyContent/*"), 1u);
  EXPECT_EQ(game->TextOf("Panel_Shop/*/Text_CartGoodCount"), "1");

  EXPECT_EQ(Replenish(*game), 1);
  EXPECT_EQ(Cell(3).Count, perTap + 1);
  // The apples' only cell is full, so six of the seven stay in the cart, and theirs is the one box
  // left.
  EXPECT_EQ(Cart().GetGoodData(kApple)->GoodCount, 6);
  EXPECT_EQ(Count("Panel_Shop/Cart/Image_CartBox*"), 1u);
}

TEST_F(ShopFloorTest, WithoutStaminaNothingMoves) {
  GoToNextUnit(*game, Side::Left);
  Put(Cell(0), kApple, 1);
  Cart().AddGoodToCart(kApple, 7);
  Redraw();
  // Uses up exactly what is left, so the tap finds no stamina and must open the panel instead of
  // moving goods.
  StaminaManager::Instance().ConsumeStamina(StaminaManager::Instance().CurrentStamina());
  game->Tap(kReplenish);
  EXPECT_EQ(Cell(0).Count, 1);
  EXPECT_EQ(Cart().GetGoodData(kApple)->GoodCount, 7);
  game->WaitFor("Panel_AddMaxStamina");
}

TEST_F(ShopFloorTest, AStackShrinksToSoldOutAndOnlyTheUnitOnViewPlaysEffects) {
  Put(Cell(0), kApple, 2);
  Redraw();
  // Imitates a sale: the count drops first, then the event names the cell, and the redraw shows
  // the smaller stack.
  const auto sellOne = [&] {
    --Cell(0).Count;
    Raise(Events::SubGoodFromGoodsShelf, Cell(0).GoodsShelfId, Cell(0).PositionId);
    Redraw();
  };
  // The view is still between the units, so this sale must play no effect.
  sellOne();
  EXPECT_EQ(Count("Panel_Shop/*/BasketContent/*"), 0u);

  GoToNextUnit(*game, Side::Left);
  EXPECT_EQ(Count(kPieces), 1u);
  sellOne();
  // The cell keeps its good at a count of zero, which is why it shows as sold out, on the cell and
  // on the tab, and not as free.
  EXPECT_EQ(Count(kPieces), 0u);
  EXPECT_EQ(CellsShowing("QueHuo_GeZi").size(), 1u);
  EXPECT_TRUE(game->Sees("Panel_Shop/ZoneSwitch/Button_Shelf1/Image_Outofstock1"));
  game->WaitFor("Panel_Shop/*/Effects/FlyContent/FlyItem");
  EXPECT_EQ(game->Look("Panel_Shop/*/FlyItem/Image_Icon").SpriteName(), "GoodIcon/10101");
  game->Wait(2.5);
  EXPECT_EQ(Count("Panel_Shop/*/Effects/*Content/*"), 0u);
}

TEST_F(ShopFloorTest, ACellThatChangesHandsWhileItsStackLoadsShowsOnlyTheLastGood) {
  GoToNextUnit(*game, Side::Left);
  // No frame passes between the changes, so stacks asked for earlier are still loading. The first
  // and last good are the same, so comparing goods alone would let both stacks appear; the count
  // of one catches that.
  for (const int good : {kApple, kBanana, kApple}) {
    Cell(0).Remove();
    Put(Cell(0), good, 1);
    Raise(Events::UpdateShelf);
  }
  game->Wait(0.1);
  ASSERT_EQ(Count(kPieces), 1u);
  EXPECT_EQ(game->Look(kPieces).SpriteName(), "GoodIcon/10101");
}

TEST_F(ShopFloorTest, GaugesFollowTheAssistantFeatures) {
  const std::string gauge = Format("{0}/Progress_Count", kFirstCell);
  GoToNextUnit(*game, Side::Left);
  Put(Cell(0), kApple, 4);
  // A capacity of ten turns counts into simple shares, so 3 pieces fill 0.3 of the gauge.
  Cell(0).Capacity = 10;
  Redraw();
  EXPECT_EQ(Count("Panel_Shop/GoodsShelfs/*/Progress*") + Count("Panel_Shop/ZoneSwitch/*/Progress*"), 0u);

  Shop().OpenAI(AIFeature::ShowGoodsCount);
  Redraw();
  EXPECT_EQ(game->TextOf(gauge + "/Text_ProgressText"), "4");
  // With only the count feature open the number shows but the bar stays empty.
  EXPECT_EQ(game->Look(gauge + "/Fill").Fill(), 0);

  Shop().OpenAI(AIFeature::ShowGoodsProportion);
  Shop().OpenAI(AIFeature::ShowZoneProportion);
  Shop().OpenAI(AIFeature::ShowGoodsShelfProportion);
  // The shares 0.2, 0.3 and 0.6 each have their colour, and 12 of 10 stops at a full bar. Unit and
  // zone agree with the cell because empty cells do not lower their shares.
  for (const auto& [count, picture] : {std::pair{2, "Red"}, {3, "Gold"}, {6, "Green"}, {12, "Green"}}) {
    Cell(0).Count = count;
    Redraw();
    EXPECT_THAT(*game->Look(gauge + "/Fill").SpriteName(), EndsWith(picture));
    for (const std::string& bar : {gauge, std::string("*/Unit1/ProgressBar_Shelf"), std::string("*/Progress_Shelf1")}) {
      EXPECT_FLOAT_EQ(*game->Look(bar + "/Fill").Fill(), std::min(count / 10.0f, 1.0f)) << bar;
    }
  }
}

TEST_F(ShopFloorTest, ANewGoodMarksTheFirstFreeCellAndItsTab) {
  BuyShelves(9);
  // Fills the eight shelves of the first zone and the first cell of the ninth, so the next free
  // normal cell is the ninth shelf's second.
  for (int i = 0; i < 8 * GoodsShelfData::kCellCount + 1; ++i) Put(Cell(i), kApple, 1);
  Cart().AddGoodToCart(kBanana, 1);
  Cart().AddGoodToCart(kMilk, 1);
  Redraw();
  EXPECT_FALSE(game->Sees("*/New_1"));
  EXPECT_TRUE(game->Sees("*/New_2"));
  EXPECT_TRUE(game->Sees("*/New_3"));

  GoToZone(*game, 2);
  GoToNextUnit(*game, Side::Left);
  const auto marked = CellsShowing("Image_PutOnNew");
  ASSERT_EQ(marked.size(), 1u);
  // The ninth shelf stands alone in the fifth unit, hence Single.
  EXPECT_THAT(marked[0].path, EndsWith("Unit5/Single/NormalItem_1_2"));
}

TEST_F(ShopFloorTest, BackFromTheCheckstandTheFloorShowsZoneOneAndWhatArrivedMeanwhile) {
  GoToZone(*game, 3);
  GoToNextUnit(*game, Side::Left);
  Cashier::OpenCheckstand(*game);
  // The good arrives while the checkstand covers the floor, so its mark must show up on the
  // return.
  Cart().AddGoodToCart(kBanana, 1);
  Redraw();

  Cashier::CloseCheckstand(*game);
  game->Wait(0.5);
  EXPECT_EQ(UnitOnView(), "货柜1");
  EXPECT_TRUE(game->Sees("*/New_1"));
  EXPECT_TRUE(game->CanTap("Panel_Shop/ZoneSwitch/Button_Checkstand"));
}

TEST_F(ShopFloorTest, ALockLeadsToTheFirstLockedCell) {
  GoToZone(*game, 3);
  GoToNextUnit(*game, Side::Right);
  GoToNextUnit(*game, Side::Right);
  ASSERT_EQ(UnitOnView(), "保鲜2");

  const Seen locked = CellsShowing("Button_Lock").at(0);
  // Touches the locked cell away from its button, which gives only a hint.
  game->TapAt(locked.rect.At({0.5f, 0.1f}));
  game->Wait(0.2);
  EXPECT_TRUE(game->SeesText("请前往手机【超市升级】解锁哦！"));

  game->Tap(locked.path + "/Button_Lock");
  // The tabs do not answer while the view travels to the first locked cell.
  EXPECT_FALSE(game->CanTap("Panel_Shop/ZoneSwitch/Button_Shelf1"));
  game->Wait(1);
  EXPECT_EQ(UnitOnView(), "保鲜1");
  EXPECT_EQ(CellsShowing("Button_Unlock").size(), 1u);
  EXPECT_TRUE(game->SeesText("保鲜", "Panel_UnlockCell"));
}

TEST_F(ShopFloorTest, FiguresWalkInOncePerCustomerAndAreReused) {
  UI().ShowPanel<Panel_Shop>();
  Raise(Events::CustomerEnterShop);
  game->Wait(0.5);
  EXPECT_EQ(Count(kFigures), 1u);
  game->Wait(11);
  EXPECT_EQ(Count(kFigures), 0u);

  UI().GetPanel<Panel_Shop>()->OpenShopAnim();
  game->Wait(20);
  EXPECT_EQ(Count(kFigures), 0u);
  // Figures that have walked in are no longer found on the screen, but their nodes stay for reuse.
  EXPECT_EQ(game->Look("Panel_Shop/Image_ShopBg/Figures").node->ChildCount(), 7);

  // A rush shows no more figures than the door can hold, and makes none past them.
  for (int customer = 0; customer < 30; ++customer) {
    Raise(Events::CustomerEnterShop);
    game->Wait(0.1);
  }
  const std::vector<Node*>& figures = game->Look("Panel_Shop/Image_ShopBg/Figures").node->Children();
  EXPECT_EQ(figures.size(), 10u);
  EXPECT_TRUE(std::ranges::all_of(figures, &Node::Active));
}

TEST_F(ShopFloorTest, TheCheckstandTabCountsTheQueueAndIsPointedAtAfterHours) {
  CustomerManager::Instance().SettledList().push_back(std::make_shared<CustomerData>());
  Raise(Events::UpdateCustomerCount);
  Raise(Events::CustomerBeSettle);
  EXPECT_EQ(game->TextOf("Panel_Shop/*/Text_CheckstandCustomerCount"), "1人");
  const Seen tab = game->Look("Panel_Shop/ZoneSwitch/Button_Checkstand");
  // The tab swells once when a customer joins the queue and must return to exactly its own size.
  EXPECT_TRUE(game->WaitUntil([&] { return tab.node->Scale().x > 1.1f; }));
  EXPECT_TRUE(game->WaitUntil([&] { return tab.node->Scale().x == 1; }));

  EXPECT_FALSE(game->Sees("Panel_Shop/GuideFinger/Finger"));
  GameManager::Instance().BeSettle();
  EXPECT_TRUE(game->Sees("Panel_Shop/GuideFinger/Finger"));
}

TEST_F(ShopFloorTest, TheStaffWidgetAnswersOnlyToClerks) {
  const std::string widget = "Panel_Shop/Cart/StaffWidget_Stocking";
  StaffManager::Instance().UpgradeCashierCount();
  EXPECT_FALSE(game->Sees(widget));
  StaffManager::Instance().UpgradeStockingClerkCount();
  EXPECT_EQ(game->TextOf(widget + "/Text_StaffCount"), "补货员1人");

  Raise(Events::StaffAction, kCashier);
  Raise(Events::StaffAction, kStockingClerk);
  // Both kinds of staff acted, but only the clerk's action may leave a picture, which is gone
  // after about two seconds.
  EXPECT_EQ(Count(widget + "/Image_Action"), 1u);
  game->Wait(2.1);
  EXPECT_EQ(Count(widget + "/Image_Action"), 0u);
}

TEST_F(ShopFloorTest, HelpIsOfferedAMinuteAfterItWasLastAskedFor) {
  Panel_Shop& floor = *UI().GetPanel<Panel_Shop>();
  floor.JudgeGuide();
  game->Wait(5);
  floor.JudgeGuide();
  // By now 64 seconds have passed since the first call but only 59 since the second, so the second
  // must have restarted the minute.
  game->Wait(59);
  EXPECT_FALSE(game->Sees("Panel_Guide"));
  game->WaitFor("Panel_Guide", 2);
}

// Also proves that every good has a stack.
class FullestFloor : public ShopFloorTest, public testing::WithParamInterface<float> {
 protected:
  void SetUp() override {
    // The height must be set before the base SetUp, which launches the game.
    options.size.y = GetParam();
    ShopFloorTest::SetUp();
  }

  // Three trucks on the road, each with the longest name of all goods.
  static void SendThreeDeliveries() {
    const auto& goods = Tables().GoodsList();
    // Compares characters and not bytes, since a Chinese character takes several bytes in UTF-8.
    const Good& longest =
        *std::ranges::max_element(goods, {}, [](const Good& good) { return CodePointCount(good.Goods_Name); });
    for (const int boxes : {1, 12, 99}) {
      const DeliveryPtr delivery = Cart().CreateDeliveryGoods();
      // The purchase counts pieces, so the boxes are multiplied by the number of pieces in one.
      delivery->PurchaseList = {{.GoodId = longest.Key(), .GoodCount = boxes * longest.Goods_ChestNum}};
      delivery->TotalBoxCount = boxes;
      // One second short of an hour, 59:59.
      delivery->TotalTime = 3599;
    }
    Raise(Events::UpdateDeliveryData);
  }
};

TEST_P(FullestFloor, IsReadableAndDrawsOneUnitAtATime) {
  FillEveryCell();
  SendThreeDeliveries();
  VisitUnits(*game, [&] {
    // Sixteen shelves leave no unit half empty, so each has twelve price plates.
    EXPECT_EQ(CellsShowing("Image_TradePlate").size(), 12u) << UnitOnView();
    EXPECT_THAT(Screen::All("Panel_Main/PurchaseDelivery/*/Text_GoodName"), testing::SizeIs(3));
    EXPECT_THAT(Overflowing(), IsEmpty());
    // Exactly one sign may have its centre near the middle of the screen, or two units would be
    // drawn over each other.
    const auto inTheMiddle = [](const Seen& sign) { return std::abs(sign.rect.Center().x) < 100; };
    EXPECT_EQ(std::ranges::count_if(Screen::All("Panel_Shop/*/Image_Sign"), inTheMiddle), 1) << UnitOnView();
    return false;
  });
  for (const Good& good : Tables().GoodsList()) {
    EXPECT_TRUE(Assets::Get().Contains(Format("GoodItem_{0}", good.Id))) << good.Goods_Name;
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, FullestFloor, testing::Values(1280.0f, 1600.0f));

}  // namespace
}  // namespace market
