/*
 * Enlarges the cart, the cold and frozen cells and the warehouse through their dialogs, for coins
 * or for a video, and checks level, money and cooldown afterwards. Start sets the player's coins,
 * Show or OfferCell opens a dialog, and a tap on one of its two buttons buys a step. Coins for the
 * cart count as spending, coins for a cell as upgrade cost. Both kinds of cell share one video
 * cooldown, which follows the wall clock.
 */
#include "engine/text/Text.h"
#include "model/stock/WarehouseManager.h"
#include "panels/PurchaseTest.h"
#include "panels/capacity/Panel_UnlockCell.h"
#include "play/FloorSteps.h"

namespace market {
namespace {

// The wildcard lets one path serve the cart, cell and warehouse dialogs. It relies on one of them
// being open at a time.
constexpr char kCoins[] = "Panel_*/Content/Button_AddByMoney";
constexpr char kPrice[] = "Panel_*/Content/Button_AddByMoney/Text_NeedMoney";
constexpr char kVideo[] = "Panel_*/Content/Button_AddByAd";
constexpr char kWait[] = "Panel_UnlockCell/*/Text_RemainTime";

class CapacityTest : public PurchaseTest {
 protected:
  void Show(std::string_view panel) {
    game->ShowPanel(panel);
    game->Wait(0.4);
  }
  // Closes a dialog left open by an earlier offer, so that the type is set on a newly shown one.
  void OfferCell(int type) {
    if (game->Sees("Panel_UnlockCell")) Tap("Panel_UnlockCell/Content/Button_Close");
    UI().ShowPanel<Panel_UnlockCell>([type](Panel_UnlockCell& dialog) { dialog.SetUnlock(type); });
    game->Wait(0.4);
  }
  static int Interval() { return Tables().GetCommonInt("GridUnlockCountdown"); }
  // Minutes and seconds with two digits each: 90 gives 01:30. The fixed width also lets two such
  // texts be compared as strings in order of time, as long as the minutes stay below 100.
  static std::string Clocked(int seconds) { return Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60); }
};

TEST_F(CapacityTest, TheCartGrowsForCoinsThatCountAsSpending) {
  Start(0);
  // A copy from before the purchase, so need and next still describe this step once the level has
  // moved on.
  const TrackInfo<> track = Cart().GetCartInfo();
  EXPECT_FALSE(PhoneSteps::BuyCartCapacity(*game));
  EXPECT_EQ(Cart().GetCapacity(), track.current);

  // Exactly the price, so the purchase must go through and leave zero.
  Player().Money = track.need;
  EXPECT_TRUE(PhoneSteps::BuyCartCapacity(*game));
  EXPECT_EQ(Cart().GetCapacity(), track.next);
  EXPECT_EQ(Player().Money, 0);
  EXPECT_EQ(Player().ExpendForACycle, track.need);
  EXPECT_EQ(Player().UpgradeCostForACycle, 0);
}

TEST_F(CapacityTest, TheCartGrowsForVideosUpToALevel) {
  Start(0);
  // The limit itself is included: with a limit of 2, the video is offered at levels 0, 1 and 2 and
  // is gone at 3.
  for (int level = 0; level <= Tables().GetCommonInt("VideUnlock_Wheelbarrow"); ++level) {
    const TrackInfo<> track = Cart().GetCartInfo();
    ASSERT_EQ(track.level, level);
    Show("Panel_CartCapacity");
    EXPECT_EQ(game->TextOf("Panel_CartCapacity/*/Text_Des"),
              Format("推车容量不足，上限扩容+{0}", track.next - track.current));
    Tap(kVideo);
  }
  Show("Panel_CartCapacity");
  EXPECT_FALSE(game->Sees(kVideo));
  // Left alone, the coin button moves to the middle.
  EXPECT_EQ(game->Look(kCoins).rect.Center().x, 0);
}

TEST_F(CapacityTest, ADoubleTapBuysOneStep) {
  // A new game has no warehouse, so a saved one at level 0 has to be in place before Start.
  options.prefs[PrefKeys::WarehouseDataKey] = std::string(R"({"Level":0})");
  Start();
  // The sum lets one check serve every offer: whichever track a dialog raises, the total may grow
  // by one.
  const auto levels = [] {
    return Cart().Data().Level + Shop().Data().FreezingLevel + WarehouseManager::Instance().Data()->Level;
  };
  const std::pair<const char*, const char*> offers[] = {
      {"Panel_CartCapacity", kCoins}, {"Panel_CartCapacity", kVideo},      {"Panel_UnlockCell", kVideo},
      {"Panel_UnlockCell", kCoins},   {"Panel_WarehouseCapacity", kCoins},
  };
  for (const auto& [panel, button] : offers) {
    SCOPED_TRACE(panel);
    Show(panel);
    const int before = levels();
    // Kept from before the first tap, as the second has to land on the same spot even if the
    // button is gone.
    const Vec2 point = game->Look(button).rect.Center();
    game->TapAt(point);
    // Read between the taps: the first charge is already in it, so any later difference comes from
    // the second tap.
    const double money = Player().Money;
    game->TapAt(point);
    game->Wait(0.5);
    EXPECT_EQ(levels(), before + 1);
    EXPECT_EQ(Player().Money, money);
    EXPECT_FALSE(game->Sees(panel));
    if (game->Sees("Panel_Main/BottomBar/Button_Close")) Tap("Panel_Main/BottomBar/Button_Close");
  }
}

TEST_F(CapacityTest, ALockedCellOpensFromTheShopFloorAsAnUpgrade) {
  Start();
  const TrackInfo<> track = Shop().GetRefrigerateInfo();
  FloorSteps::GoToZone(*game, kColdZone);
  FloorSteps::GoToNextUnit(*game, FloorSteps::Side::Right);
  // The path is kept because the cell must be found again after the purchase, when it no longer
  // shows the button.
  const std::string cell = FloorSteps::CellsShowing("Button_Unlock").at(0).path;
  Tap(cell + "/Button_Unlock");
  EXPECT_EQ(game->TextOf("Panel_UnlockCell/Content/Text_Desc"), "解锁1个保鲜区格子");
  Tap(kCoins);
  EXPECT_FALSE(game->Sees(cell + "/Button_Unlock"));
  EXPECT_EQ(Shop().GetRefrigerateInfo().current, track.next);
  EXPECT_EQ(Player().UpgradeCostForACycle, track.need);
}

TEST_F(CapacityTest, AFrozenCellsPriceTurnsRedWhenItIsTooDear) {
  Start(0);
  Shop().UpgradeFreezing();  // the first is free
  const auto priceColor = [&](int type) {
    OfferCell(type);
    return game->Look(kPrice).node->Get<Text>()->GetColor();
  };
  // The refrigerated price keeps this color with no coins and with plenty; the frozen one goes
  // from red to green.
  const Color plain = priceColor(kRefrigeratedShelf);
  EXPECT_EQ(priceColor(kFrozenShelf), Color::Hex(0xFF0000));
  Player().Money = kRich;
  EXPECT_EQ(priceColor(kFrozenShelf), Color::Hex(0x50B700));
  EXPECT_EQ(priceColor(kRefrigeratedShelf), plain);

  Player().Money = 0;
  // The open dialog is the refrigerated one from the last color check. Too few coins bring a
  // message and the lucky cat panel on top, and the offer underneath stays open without raising
  // the level.
  Tap(kCoins);
  EXPECT_TRUE(Told("金币不足!"));
  Tap("Panel_LuckyCat/Content/Button_Close");
  EXPECT_TRUE(game->Sees("Panel_UnlockCell"));
  EXPECT_EQ(Shop().Data().RefrigerateLevel, 0);
}

TEST_F(CapacityTest, OneCooldownServesBothKindsOfCellAndOutlastsARelaunch) {
  Start(0);
  OfferCell(kRefrigeratedShelf);
  Tap(kVideo);
  Relaunch(30).Wait(0.5);
  EXPECT_EQ(Shop().Data().RefrigerateLevel, 1);
  OfferCell(kFrozenShelf);
  EXPECT_FALSE(game->CanTap(kVideo));
  // At most, not exactly, since a little more time has passed than the 30 seconds of the relaunch.
  EXPECT_LE(game->TextOf(kWait), Clocked(Interval() - 30));
  Clock::Get().ShiftWall(Interval());
  // Lets the open dialog's countdown notice the shifted clock before the button is tapped.
  game->Wait(1.1);
  Tap(kVideo);
  EXPECT_EQ(Shop().Data().FreezingLevel, 1);
}

TEST_F(CapacityTest, AClockSetBackCostsNoMoreThanOneCooldown) {
  Start(0);
  OfferCell(kFrozenShelf);
  Tap(kVideo);
  // A day back. Counting from the stored time alone would give a wait of a day plus the interval;
  // it has to be cut to one interval.
  Clock::Get().ShiftWall(-86400);
  OfferCell(kFrozenShelf);
  EXPECT_EQ(game->TextOf(kWait), Clocked(Interval()));
  Clock::Get().ShiftWall(Interval());
  game->Wait(1.1);
  EXPECT_TRUE(game->CanTap(kVideo));
}

TEST_F(CapacityTest, AtTheTopOfATrackNothingIsCharged) {
  Start();
  while (!Cart().LevelMax()) Cart().UpgradeCart();
  while (!Shop().FreezingLevelMax()) Shop().UpgradeFreezing();
  // A new game has no warehouse, which counts as its top.
  for (const char* panel : {"Panel_CartCapacity", "Panel_UnlockCell", "Panel_WarehouseCapacity"}) {
    Show(panel);
    // With no next step the price reads 0, and tapping it closes the dialog without a charge.
    EXPECT_EQ(game->TextOf(kPrice), "0") << panel;
    Tap(kCoins);
    EXPECT_FALSE(game->Sees(panel));
  }
  EXPECT_EQ(Player().Money, kRich);

  // Other tables may offer the video up to the top.
  OfferCell(kFrozenShelf);
  // Switched on by hand, because these tables hide the video at the top.
  UI().GetPanel<Panel_UnlockCell>()->Find("Content/Button_AddByAd").SetActive(true);
  Tap(kVideo);
  OfferCell(kRefrigeratedShelf);
  // A video that bought nothing must not start the cooldown shared with the other kind of cell.
  EXPECT_TRUE(game->CanTap(kVideo));
}

TEST_F(CapacityTest, TheWarehouseOffersItsVideoOnlyInPlaceOfCoins) {
  options.prefs[PrefKeys::WarehouseDataKey] = std::string(R"({"Level":0})");
  Start(0);
  const WarehouseManager& warehouse = WarehouseManager::Instance();
  Show("Panel_WarehouseCapacity");
  EXPECT_FALSE(game->Sees(kCoins));
  Tap(kVideo);

  // Having exactly the price is enough for the dialog to swap the video for the coin button.
  Player().Money = warehouse.GetWarehouseInfo().need;
  Show("Panel_WarehouseCapacity");
  EXPECT_FALSE(game->Sees(kVideo));
  Tap(kCoins);
  // One level came from the video and one from the coins.
  EXPECT_EQ(warehouse.Data()->Level, 2);
  EXPECT_EQ(Player().Money, 0);
}

}  // namespace
}  // namespace market
