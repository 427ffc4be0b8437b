/*
 * Follows goods through the shop by touch: ordered, delivered, put on shelves, refilled and at
 * last taken by customers. The fixture launches the game at the height given by the parameter, and
 * the one test runs once for each height. The stages build on one another, so a failed order or
 * placement ends the test at once.
 */
#include "model/shop/ShopManager.h"
#include "play/FloorSteps.h"
#include "play/GameTest.h"
#include "play/StockSteps.h"

namespace market {
namespace {

using namespace FloorSteps;
using namespace StockSteps;
using testing::IsEmpty;

class ShopDayTest : public GameTest, public testing::WithParamInterface<float> {
 protected:
  void SetUp() override {
    options.size.y = GetParam();
    Launch().Wait(0.5);
  }

  void Swipe(float distance) {
    game->Drag({-distance / 2, 60}, {distance / 2, 60});
    game->Wait(0.7);
  }
  static size_t PiecesOnView() { return Screen::All("Panel_Shop/*/Unit1/*/Image_GoodIcon").size(); }
};

TEST_P(ShopDayTest, GoodsGoFromTheOrderOverTheShelvesIntoTheCustomersBaskets) {
  // A shop that has grown into all three zones.
  ShopManager& shop = ShopManager::Instance();
  while (!shop.IsExistZone(2)) shop.UpgradeGoodsShelf();

  for (const char* good : {"苹果", "香蕉", "薯片"}) {
    OpenRestock(*game);
    ASSERT_TRUE(ChooseBoxes(*game, {good, 2}));
    game->Tap("Panel_Restock/*/Button_SettleAccounts");
    game->WaitFor("Panel_Main/*/Truck/Body", 1);
    EXPECT_FALSE(game->CanTap("Panel_Main/BottomBar/Button_Restock")) << "the truck holds up the shop";
    game->WaitUntil([&] { return game->CanTap("Panel_Main/BottomBar/Button_Restock"); });
  }
  // All three orders are still on the road, as each was placed without waiting for the one before
  // to arrive.
  EXPECT_EQ(Screen::All("Panel_Main/PurchaseDelivery/*/Progress_Text").size(), 3u);
  EXPECT_THAT(Overflowing(), IsEmpty());
  WaitForDeliveries(*game);

  for (const auto& [zone, left, right] :
       {std::tuple(3, "冷冻1", "保鲜1"), {2, "货柜5", "货柜5"}, {1, "货柜1", "货柜2"}}) {
    ASSERT_TRUE(GoToZone(*game, zone));
    // Swipes to the right end first and then back to the left. In zone 2 both ends are the same
    // unit, so the second loop has nothing left to do.
    for (int tries = 0; tries < 3 && UnitOnView() != right; ++tries) Swipe(zone == 2 ? 200 : -200);
    EXPECT_EQ(UnitOnView(), right);
    for (int tries = 0; tries < 3 && UnitOnView() != left; ++tries) Swipe(200);
    EXPECT_EQ(UnitOnView(), left);
  }

  for (const char* good : {"苹果", "香蕉", "薯片"}) ASSERT_TRUE(PutOnShelf(*game, good));
  EXPECT_EQ(PiecesOnView(), 3u);
  EXPECT_GT(Replenish(*game, 30), 0);
  game->Wait(2);
  // Taken before the doors open, as the mark that the count must later fall below.
  const size_t stocked = PiecesOnView();
  EXPECT_GT(stocked, 3u);

  game->Tap("Panel_Main/ShopState/Button_Open");
  game->WaitFor("Panel_Shop/*/NpcEnterShop", 30);
  // Fewer icons than before opening mean that goods have left the unit on view.
  EXPECT_TRUE(game->WaitUntil([&] { return PiecesOnView() < stocked; }, 120));
  EXPECT_THAT(Overflowing(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Heights, ShopDayTest, testing::Values(1280.0f, 1600.0f));

}  // namespace
}  // namespace market
