/*
 * Plays the two warehouse panels by taps and compares the cart and warehouse managers with what
 * the screen says. Tests that move boxes start from a stored, empty warehouse record, because
 * without one the capacity is 0/0 and a box is refused. The last test plays a move in a forked
 * child that dies by a signal, then launches the game in the parent on the same data folder and
 * compares the pieces counted on both sides of the kill.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>

#include "framework/save/GameSaveManager.h"
#include "framework/save/PrefKeys.h"
#include "model/goods/DealerManager.h"
#include "model/stock/WarehouseManager.h"
#include "panels/StockScreenTest.h"

namespace market {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kFirstTile[] = "Panel_Warehouse/*/Item_0/Cell_11";
constexpr char kCellNames[] = "Panel_Warehouse/*/Item_0/*/Text_GoodName";
constexpr char kToWarehouse[] = "Panel_WarehouseCart/*/Item_0/Button_Sub";
constexpr char kToCart[] = "Panel_WarehouseCart/*/Item_0/Button_Add";

class WarehouseScreensTest : public StockScreenTest {
 protected:
  void StartWithWarehouse() {
    // The record has to be among the options before Start, which launches the game with them.
    options.prefs[PrefKeys::WarehouseDataKey] = R"({"Level":0,"IsMax":false,"GoodList":[],"DeliveryList":[]})";
    Start();
  }
  static WarehouseManager& Warehouse() { return WarehouseManager::Instance(); }

  // Every piece of every good, in the cart, in the warehouse and on the shelves: "good:pieces ...".
  static std::string Pieces() {
    // The map keeps the goods in ascending order of id, so equal stocks give equal texts and can
    // be compared as strings.
    std::map<int, int> pieces;
    for (const CartLinePtr& line : Cart().Data().GoodList) pieces[line->GoodId] += line->GoodCount;
    // Data is null while there is no warehouse record; the cart and the shelves are still counted
    // then.
    if (const WarehouseData* stored = Warehouse().Data()) {
      for (const StockLinePtr& line : stored->GoodList) pieces[line->GoodId] += line->GoodCount;
    }
    for (const CellPtr& cell : Shop().Data().AllCells()) {
      if (!cell->IsEmpty()) pieces[cell->GoodId] += cell->Count;
    }
    std::string text;
    for (const auto& [good, count] : pieces) text += Format("{0}:{1} ", good, count);
    return text;
  }

  // Runs `play` in a child process and kills that by a signal as soon as `play` returns true. Answers what the child
  // counted by Pieces() just before it played, or why it could not play to the end.
  std::string KilledAfter(const std::function<bool(std::string& before)>& play) {
    const std::string told = _told / "pieces";
    // From here the child works on its own copy of the memory, so a file is its only way to tell
    // the parent anything.
    const pid_t child = fork();
    if (child == 0) {
      std::string before;
      try {
        if (play(before)) {
          // Written before the signal, since nothing runs in the child after SIGKILL: no
          // destructor, no exit handler and no last save.
          Files::Write(told, before);
          kill(getpid(), SIGKILL);
        }
        Files::Write(told, "the move did not happen");
      } catch (const std::exception& error) {
        Files::Write(told, error.what());
      }
      // Ends the child here, without exit handlers or destructors. If it returned instead, a
      // second process would go on with the rest of the test.
      _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const std::string heard = std::filesystem::exists(told) ? Files::Read(told) : "";
    // Only a death by SIGKILL gives the bare count. Any other end puts "not killed: " in front, so
    // the caller's comparison fails and shows the reason.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? heard : "not killed: " + heard;
  }

 private:
  TempFolder _told;
};

TEST_F(WarehouseScreensTest, WithoutARecordTheWarehouseIsEmptyAndTakesNothing) {
  Start();
  Show("Panel_Warehouse");
  EXPECT_THAT(Texts(kCellNames), IsEmpty());
  EXPECT_EQ(game->TextOf("*/Text_WarehouseCapacity"), "0/0");

  Cart().AddBoxToCart(kApple, 1);
  Show("Panel_WarehouseCart");
  Tap(kToWarehouse);
  EXPECT_TRUE(Told("仓库容量不足"));
  EXPECT_EQ(InCart(kApple), 10);
}

TEST_F(WarehouseScreensTest, ATapMovesOneBoxWhileTheCartHasRoom) {
  StartWithWarehouse();
  Warehouse().AddGoodToWarehouse(kDurian, 101);
  Warehouse().AddGoodToWarehouse(kMilk, 1);
  Show("Panel_Warehouse");
  // One count is seen although milk is stored too; the milk's tab is tapped only after its dealer
  // is unlocked below. The 101 boxes show as 99+, and after two of them have left, the plain 99
  // appears.
  EXPECT_THAT(Texts("*/Text_Warehouse*Count"), ElementsAre("99+"));
  EXPECT_THAT(Overflowing(), IsEmpty());

  // Taps through the game and not through the fixture's Tap, which would wait in between. Both
  // taps must move a box, 20 pieces in all, while only one item flies.
  game->Tap(kFirstTile);
  game->Tap(kFirstTile);
  EXPECT_EQ(InCart(kDurian), 20);
  EXPECT_EQ(game->TextOf("*/Text_Warehouse1Count"), "99");
  EXPECT_EQ(Screen::All("*/FlyItem").size(), 1u);
  game->WaitForGone("*/FlyItem", 2);

  DealerManager::Instance().GetDealerData(4)->Unlock = true;
  Raise(Events::DealerUnlock);
  game->Step();
  Tap("*/Button_Warehouse4");
  // With the cart full, the tap on the milk must be refused and leave the box where it was.
  FillCart(kApple);
  Tap(kFirstTile);
  EXPECT_TRUE(Told("推车容量不足"));
  EXPECT_THAT(Texts(kCellNames), ElementsAre("牛奶"));
}

TEST_F(WarehouseScreensTest, RowsTradeWholeBoxesAndTheTabsSurviveTheLastOne) {
  StartWithWarehouse();
  // One whole box and 5 loose pieces. The first tap stores 10 of them, and the 5 that stay cannot
  // be sent after them.
  Cart().AddGoodToCart(kApple, 15);
  Cart().AddBoxToCart(kWings, 1);
  Show("Panel_WarehouseCart");
  EXPECT_FALSE(game->CanTap(kToCart));
  Tap(kToWarehouse);
  EXPECT_EQ(InCart(kApple), 5);
  EXPECT_FALSE(game->CanTap(kToWarehouse));
  Tap(kToCart);
  EXPECT_EQ(InCart(kApple), 15);

  // The wings' only box leaves from this tab, so the tab runs empty and the panel has to show the
  // apples again.
  Tap("Panel_WarehouseCart/*/Select_Type1/Item_1");
  Tap(kToWarehouse);
  EXPECT_EQ(Warehouse().GetGoodData(kWings)->BoxCount(), 1);
  EXPECT_THAT(Texts("Panel_WarehouseCart/*/Text_GoodName"), ElementsAre("苹果"));
}

TEST_F(WarehouseScreensTest, LoosePiecesNeverBecomeABox) {
  StartWithWarehouse();
  Warehouse().AddGoodToWarehouse(kDurian, 1);
  // One piece short of a box of ten, so the tile must not give anything to the cart.
  Warehouse().GetGoodData(kDurian)->GoodCount = 9;
  Show("Panel_Warehouse");
  Tap(kFirstTile);
  EXPECT_EQ(InCart(kDurian), 0);

  Cart().AddBoxToCart(kApple, 1);
  Show("Panel_WarehouseCart");
  Cart().SubGoodFromCart(kApple, 1);  // as a clerk does, behind the row's back
  Tap(kToWarehouse);
  EXPECT_EQ(InCart(kApple), 9);
  EXPECT_FALSE(Warehouse().GetGoodData(kApple));
}

// A box that moves between the cart and the warehouse is in one of them, whenever the game is killed.
TEST_F(WarehouseScreensTest, AKillRightAfterAMoveKeepsEveryPieceOnce) {
  struct Move {
    const char* panel;
    const char* tap;
    int inCart;  // apples, once the box has moved
  };
  // The cart starts with 45 apples and puts one on a shelf, which leaves 44. A box to the
  // warehouse makes that 34, a box from it 54.
  for (const Move& move : {Move{"Panel_WarehouseCart", kToWarehouse, 34}, Move{"Panel_WarehouseCart", kToCart, 54},
                           Move{"Panel_Warehouse", kFirstTile, 54}}) {
    SCOPED_TRACE(move.tap);
    TempFolder folder;
    options.dataFolder = folder.Path();
    options.veteran = true;
    const std::string before = KilledAfter([&](std::string& pieces) {
      StartWithWarehouse();
      Warehouse().AddGoodToWarehouse(kApple, 2);
      Cart().AddGoodToCart(kApple, 45);
      GameSaveManager::Instance().SaveGames();
      game->Wait(0.5);
      // One of them goes on a shelf, after the autosave.
      if (!StockSteps::PutOnShelf(*game, "苹果")) return false;
      Show(move.panel);
      pieces = Pieces();
      game->Tap(move.tap);
      return InCart(kApple) == move.inCart;
    });
    // 45 apples in the cart and 2 boxes of ten in the warehouse make 65; the one on the shelf is
    // still counted.
    ASSERT_EQ(before, "10101:65 ");

    options.prefs.clear();
    options.veteran = false;
    Launch();
    EXPECT_EQ(Pieces(), before);
    // The game must be gone before the round ends, because its data folder is a local of the loop
    // body and goes with it.
    game.reset();
  }
}

}  // namespace
}  // namespace market
