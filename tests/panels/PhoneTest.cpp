/*
 * Walks through the phone's apps: upgrades, staff, features, dealers and settings. Start,
 * inherited from PurchaseTest, launches the game and sets the player's coins; options must be
 * changed before it, since the launch reads them. The tests then buy or switch things by tapping
 * and compare the screen with the managers' data, in places after a relaunch to see what was
 * saved. Tap waits for animations to end, so tests that need to act in the middle of one call
 * game->Tap directly.
 */
#include "framework/audio/MusicManager.h"
#include "framework/util/Global.h"
#include "model/goals/PKManager.h"
#include "model/goods/DealerManager.h"
#include "model/staff/StaffManager.h"
#include "panels/PurchaseTest.h"
#include "play/Cashier.h"
#include "play/FloorSteps.h"

namespace market {
namespace {

using namespace PhoneSteps;
using testing::IsEmpty;

// Unfinished paths: an app's name, or a pattern such as *, is appended to this one, and a
// control's name to the two below.
const std::string kApps = "Panel_Phone/Content/AppContent/Button_";
const std::string kSheet = Page("AI") + "/Image_InfoPage/";
const std::string kSettings = Page("Setting") + "/";

class PhoneTest : public PurchaseTest {
 protected:
  static StaffManager& Staff() { return StaffManager::Instance(); }
  static std::string Row(std::string_view track) { return Format("Panel_Phone/*/Tracks/Item_{0}/", track); }

  // Buys one level, and expects that track's price, booked as an upgrade, to buy that track's next value.
  template <class Manager, class Info>
  void ExpectToBuy(decltype(BuyUpgrade) buy, std::string_view track, Info (Manager::*read)() const) {
    // Reads the track before and after through the member pointer, from which the manager's type
    // is deduced. The player is copied, as the live one changes with the purchase. A failed ASSERT
    // leaves just this helper, so the calling test goes on with its next track; the trace says
    // which one failed.
    SCOPED_TRACE(track);
    const Info before = (Manager::Instance().*read)();
    const PlayerData player = Player();
    ASSERT_TRUE(buy(*game, track));
    const Info after = (Manager::Instance().*read)();
    EXPECT_EQ(after.level, before.level + 1);
    EXPECT_EQ(after.current, before.next);
    EXPECT_EQ(Player().Money, player.Money - before.need);
    EXPECT_EQ(Player().UpgradeCostForACycle, player.UpgradeCostForACycle + before.need);
  }
};

TEST_F(PhoneTest, TheHomeScreenKeepsTimeAndHasNoUpgradesInTheFirstPeriod) {
  // Drops the date that the fixture's constructor put there, so the game starts in its first
  // period.
  options.prefs.clear();
  Start();
  OpenPhone(*game);
  EXPECT_EQ(game->TextOf("Panel_Phone/Content/Text_PhoneTime"), "09:00");
  EXPECT_FALSE(game->Sees(kApps + "MarketUpgrade"));
  // Five hours and seven minutes after 09:00 is 14:07. The wait gives the phone time to refresh
  // its clock.
  Clock::Get().ShiftWall(5 * 3600 + 7 * 60);
  game->Wait(5);
  EXPECT_EQ(game->TextOf("Panel_Phone/Content/Text_PhoneTime"), "14:07");
}

TEST_F(PhoneTest, NothingCanBeTappedWhileAnAppZoomsAndPuttingThePhoneAwayClosesIt) {
  Start();
  OpenPhone(*game);
  // Tapped without the usual wait, so the next two checks fall into the zoom, when neither the
  // phone nor the bar below may react.
  game->Tap(kApps + "Dealer");
  EXPECT_FALSE(game->CanTap(kApps + "Setting"));
  EXPECT_FALSE(game->CanTap("Panel_Main/BottomBar/Button_Close"));

  // The game may take the phone away in mid-zoom.
  UI().HidePanelNamed("Panel_Phone", false);
  // Hiding the panel cuts the zoom short. The block on taps has to be lifted all the same, or the
  // whole game would stay stuck; the reopened phone must be back at its home screen.
  game->Wait(0.5);
  EXPECT_TRUE(game->CanTap("Panel_Main/BottomBar/Button_Restock"));
  game->ShowPanel("Panel_Phone");
  game->Wait(0.5);
  EXPECT_FALSE(game->Sees(Page("Dealer")));
  EXPECT_TRUE(game->CanTap(kApps + "Setting"));
}

TEST_F(PhoneTest, RedDotsFollowTheMoneyWhenAnAppCloses) {
  Start();
  Shop().UpgradeFreezing();  // its first level is free
  OpenApp(*game, "AI");
  EXPECT_EQ(Screen::All(kApps + "*/Image_*Red").size(), 3u);
  EXPECT_EQ(Screen::All(Page("AI") + "/*Red").size(), 10u);
  // Coins are taken away without a purchase, and opening the app again makes the dots follow. The
  // freezing level was bought above because a free upgrade would keep its dot even at zero coins.
  Player().Money = 0;
  OpenApp(*game, "AI");
  EXPECT_THAT(Screen::All("Panel_Phone/*Red"), IsEmpty());
}

TEST_F(PhoneTest, EveryUpgradeAndEveryHireCanBeBoughtAndIsSaved) {
  Start();
  ExpectToBuy(BuyUpgrade, "Profit", &ShopManager::GetProfitInfo);
  ExpectToBuy(BuyUpgrade, "Cart", &CartManager::GetCartInfo);
  ExpectToBuy(BuyUpgrade, "Shelves", &ShopManager::GetGoodsShelfInfo);
  ExpectToBuy(BuyUpgrade, "Replenishment", &ShopManager::GetReplenishmentInfo);
  ExpectToBuy(BuyUpgrade, "Refrigerated", &ShopManager::GetRefrigerateInfo);
  ExpectToBuy(BuyUpgrade, "Frozen", &ShopManager::GetFreezingInfo);
  ExpectToBuy(BuyUpgrade, "CellCapacity", &ShopManager::GetCapacityInfo);
  ExpectToBuy(BuyStaff, "Cashier", &StaffManager::GetCashierNextInfo);
  ExpectToBuy(BuyStaff, "CashierSpeed", &StaffManager::GetCashierEfficiencyNextInfo);
  ExpectToBuy(BuyStaff, "Clerk", &StaffManager::GetStockingClerkNextInfo);
  ExpectToBuy(BuyStaff, "ClerkSpeed", &StaffManager::GetStockingClerkEfficiencyNextInfo);
  FloorSteps::GoToNextUnit(*game, FloorSteps::Side::Left);
  // Each of the normal shelves has six cells and they are all empty, so the count shows that the
  // shelf just bought stands on the floor.
  EXPECT_EQ(FloorSteps::CellsShowing("Image_PutOnTip").size(), 6u * Shop().GetGoodsShelfInfo().current);

  Relaunch().Wait(0.5);
  // The first pair spells out its type and the braces after it take the same one. Each track was
  // bought once from level 0, so the relaunched game must show level 1 in all rows.
  for (const auto& [app, rows] : {std::pair{"MarketUpgrade", 7u}, {"MarketEmployment", 4u}}) {
    OpenApp(*game, app);
    const auto levels = Screen::All(Page(app) + "/*/Text_CurLevel");
    EXPECT_EQ(levels.size(), rows);
    for (const Seen& level : levels) EXPECT_EQ(level.Text(), "Lv:1") << level.path;
  }
}

TEST_F(PhoneTest, HiredStaffShowOnTheFloorAndAtTheTillAndTrainingSpeedsThemUp) {
  Start();
  const std::string clerks = "Panel_Shop/Cart/StaffWidget_Stocking/",
                    cashiers = "Panel_Checkstand/*/StaffWidget_Cashier/";
  EXPECT_FALSE(game->Sees(clerks + "Text_StaffCount"));
  ASSERT_TRUE(BuyStaff(*game, "Clerk"));
  EXPECT_EQ(game->TextOf(clerks + "Text_StaffCount"), "补货员1人");
  const std::string slower = game->TextOf(clerks + "Text_StaffEfficiency");
  ASSERT_TRUE(BuyStaff(*game, "ClerkSpeed"));
  EXPECT_NE(game->TextOf(clerks + "Text_StaffEfficiency"), slower);
  // Ties the text to the manager's current value; the check above would pass for any change.
  EXPECT_THAT(game->TextOf(clerks + "Text_StaffEfficiency"),
              testing::HasSubstr(Format("{0}", Staff().GetStockingClerkEfficiencyNextInfo().current)));

  ASSERT_TRUE(BuyStaff(*game, "Cashier"));
  Cashier::OpenCheckstand(*game);
  EXPECT_EQ(game->TextOf(cashiers + "Text_StaffCount"), "收银员1人");
}

TEST_F(PhoneTest, EveryTrackCanBeBoughtToItsTopWithItsTextsFitting) {
  Start(1e9);
  for (const char* app : {"MarketUpgrade", "MarketEmployment"}) {
    OpenApp(*game, app);
    // A track loses its button at the top level, so First moves on to the next track and the loop
    // ends when no button is left. The ASSERTs also keep it from running forever: a tap that buys
    // nothing would leave the button in place.
    while (const auto button = Screen::First(Page(app) + "/*/Button_Upgrade")) {
      ASSERT_THAT(Overflowing(), IsEmpty());
      const double money = Player().Money;
      // Read before the tap, because the button may show another price afterwards or be gone. A
      // free level is the one case in which the coins need not drop.
      const bool free = game->TextOf(button->path + "/Text_UpgradeNeedMoney") == "0";
      game->Tap(*button);
      ASSERT_TRUE(free || Player().Money < money) << button->path;
    }
    game->Wait(1);
    for (const Seen& level : Screen::All(Page(app) + "/*/Text_CurLevel")) EXPECT_EQ(level.Text(), "满");
  }
  // The employment app is still open here, so these are its four tracks.
  EXPECT_EQ(Screen::All("Panel_Phone/*/Image_MaxLevel").size(), 4u);
  EXPECT_FALSE(game->Sees(Row("Cashier") + "Text_Desc*"));
  EXPECT_TRUE(game->Sees(Row("CashierSpeed") + "Text_Desc1"));
  OpenApp(*game, "MarketUpgrade");
  EXPECT_EQ(Screen::All("Panel_Phone/*/Text_Desc2").size(), 1u);
  EXPECT_TRUE(game->Sees(Row("CellCapacity") + "Text_Desc2"));
}

TEST_F(PhoneTest, ProfitReadsAsTheSellingPriceInWholePercent) {
  Start(1e9);
  OpenApp(*game, "MarketUpgrade");
  for (auto track = Shop().GetProfitInfo(); !track.max; track = Shop().GetProfitInfo()) {
    // Rounds to the nearest whole percent and adds the full price: a profit of 0.05 reads 105%.
    const auto percent = [](float profit) { return Format("{0}%", 100 + std::lround(profit * 100)); };
    ASSERT_EQ(game->TextOf(Row("Profit") + "Text_Desc2"),
              Format(Tables().GetUpDes(1)->Des_2, percent(track.current), percent(track.next)));
    game->Tap(Row("Profit") + "Button_Upgrade");
    // Without progress the loop would never reach max, so it stops here.
    ASSERT_GT(Shop().GetProfitInfo().level, track.level);
  }
}

TEST_F(PhoneTest, NobodyIsTrainedBeforeBeingHired) {
  Start();
  for (const auto& [track, tip] : {std::pair{"CashierSpeed", "请先聘用收银员"}, {"ClerkSpeed", "请先聘用上货员"}}) {
    EXPECT_FALSE(BuyStaff(*game, track));
    EXPECT_TRUE(Told(tip));
  }
  EXPECT_EQ(Player().Money, kRich);
}

TEST_F(PhoneTest, WithoutTheCoinsNothingChanges) {
  Start(1);
  // The three saves as text; comparing them catches a change in any field, not just in the coins.
  const auto state = [] { return ToJson(Player()) + ToJson(Shop().Data()) + ToJson(Staff().Data()); };
  const std::string before = state();
  for (const auto& [buy, what] :
       {std::pair{&BuyUpgrade, "Shelves"}, {&BuyStaff, "Clerk"}, {&BuyFeature, "AutoPayCash"}}) {
    EXPECT_FALSE(buy(*game, what));
    EXPECT_TRUE(Told("金币不足")) << what;
    EXPECT_EQ(state(), before);
    // Lets the tip vanish, or the next round could find the old one and pass wrongly.
    game->Wait(3);
  }
  OpenApp(*game, "MarketUpgrade");
  Tap(Row("Cart") + "Button_Upgrade");
  EXPECT_TRUE(game->CanTap("Panel_LuckyCat/Content/Button_Close"));
}

TEST_F(PhoneTest, EachButtonSellsItsOwnFeatureOnce) {
  Start();
  int id = 0;
  for (const char* feature : {"ShowGoodsCount", "ShowGoodsProportion", "ShowZoneProportion", "ShowGoodsShelfProportion",
                              "ShowPurchaseListGoodInWarehouse", "ShowPurchaseListGoodInShelf", "AutoPayCreditCard",
                              "AutoPayWatch", "AutoPayPhone", "AutoPayCash"}) {
    SCOPED_TRACE(feature);
    const double money = Player().Money;
    // The ids run from 1 to 10 in the order of the names above, so a new feature has to be
    // inserted at the place of its id.
    EXPECT_FALSE(Shop().GetAIUseState(++id));
    EXPECT_TRUE(BuyFeature(*game, feature));
    EXPECT_FALSE(BuyFeature(*game, feature));
    EXPECT_TRUE(Shop().GetAIUseState(id));
    // Checked after the second attempt, so paying twice would show.
    EXPECT_EQ(Player().Money, money - Tables().GetAiFunction(id)->Ai_Gold);
  }
}

TEST_F(PhoneTest, ABoughtFeatureIsSwitchedOffAndOnForNothingAndTheShelvesFollow) {
  Start();
  const CellPtr cell = Shop().Data().Cells(kNormalShelf).front();
  // The counter is looked for on a cell with goods, so one is filled and its unit brought into
  // view.
  Shop().AddGoodToShelf(kGuideGoodId, 7, cell->GoodsShelfId, cell->PositionId, kNormalShelf);
  FloorSteps::GoToNextUnit(*game, FloorSteps::Side::Left);
  const auto counted = [&] { return game->Sees("Panel_Shop/*/Progress_Count/Text_ProgressText"); };
  EXPECT_FALSE(counted());
  BuyFeature(*game, "ShowGoodsCount");
  EXPECT_TRUE(counted());

  const double money = Player().Money;
  OpenApp(*game, "AI");
  Tap(Page("AI") + "/Button_ShowGoodsCount");
  Tap(kSheet + "Button_NonuseAI");
  EXPECT_FALSE(counted());
  // Switched off but already bought: the sheet must not ask for the price again.
  EXPECT_FALSE(game->Sees(kSheet + "Image_OpenNeed"));
  Tap(kSheet + "Button_UseAI");
  EXPECT_TRUE(counted());
  EXPECT_EQ(Player().Money, money);

  // A feature that is tapped while the sheet still slides out brings it back.
  game->Tap(kSheet + "Button_Back");
  game->Wait(0.3);
  Tap(Page("AI") + "/Button_ShowGoodsShelfProportion");
  // This feature was never bought, so the returning sheet offers to open it, which shows that it
  // changed to the new feature.
  EXPECT_TRUE(game->CanTap(kSheet + "Button_OpenAI"));
}

TEST_F(PhoneTest, OnlyUnlockedDealersOpenAndTheAppAlwaysStartsAtTheList) {
  Start();
  const std::string page = Page("Dealer"), rows = page + "/Scroll_DealerList/*/Item_";
  OpenApp(*game, "Dealer");
  // The dealer with the highest level is expected in the fifth row, Item_4, and to be still locked
  // at the start.
  const Dealer& last = *std::ranges::max_element(Tables().Dealers(), {}, &Dealer::Relation_Level);
  EXPECT_EQ(game->TextOf(rows + "4/Image_Lock/Text_Unlock"), Format("好评等级{0}解锁", last.Relation_Level));
  Tap(rows + "4/Button_Dealer");
  EXPECT_FALSE(game->Sees(page + "/DealerInfo"));

  DealerManager::Instance().GetDealerData(last.Relation_Id)->Unlock = true;
  // Opens the app again so that the list shows the change made in the data.
  OpenApp(*game, "Dealer");
  Tap(rows + "4/Button_Dealer");
  EXPECT_EQ(game->TextOf(page + "/DealerInfo/DealerItem/Text_Name"), last.Relation_Name);
  Tap(page + "/DealerInfo/*/Button_Back1");
  Tap(rows + "0/Button_Dealer");
  Tap(page + "/DealerInfo/*/Item_0/Button_Item");
  EXPECT_TRUE(game->Sees(page + "/DealerInfo/Image_GoodInfo"));

  // Put away with a dealer and one of its goods still open, which is the state that must not come
  // back.
  ClosePhone(*game);
  OpenApp(*game, "Dealer");
  EXPECT_TRUE(game->CanTap(rows + "0/Button_Dealer"));
  EXPECT_FALSE(game->Sees(page + "/DealerInfo"));
}

TEST_F(PhoneTest, TheSwitchesSilenceTheGameAndAreRemembered) {
  // A volume between off and full, to tell apart switching on again from restoring the old value:
  // the last lines expect 1, not 0.4.
  options.prefs[PrefKeys::Cache_BgMusicValue] = 0.4f;
  Start();
  const std::string music = kSettings + "*/Button_Music", sound = kSettings + "*/Button_Sound";
  OpenApp(*game, "Setting");
  Tap(music);
  EXPECT_EQ(MusicManager::Instance().Music().Volume(), 0);
  EXPECT_TRUE(game->Sees(sound + "/Image_1"));
  Tap(sound);

  Relaunch().Wait(0.5);
  OpenApp(*game, "Setting");
  EXPECT_TRUE(game->Sees(music + "/Image_0"));
  EXPECT_TRUE(game->Sees(sound + "/Image_0"));
  Tap(music);
  EXPECT_EQ(Prefs::GetFloat(PrefKeys::Cache_BgMusicValue), 1);
  EXPECT_EQ(Prefs::GetFloat(PrefKeys::Cache_SoundValue), 0);
}

TEST_F(PhoneTest, TheSlidesAndThePrivacyNoticeOpenOverThePhoneAndLeadBackToIt) {
  Start();
  OpenPhone(*game);
  Tap(kApps + "Guide");
  Tap("Panel_Guide/Content/Button_Close");

  OpenApp(*game, "Setting");
  EXPECT_FALSE(game->Sees(kSettings + "ButtonList/Button_Privacy"));
  // The button is hidden by default, so the test switches its node on; one step lets the screen
  // take it in before the tap.
  game->Look(kSettings + "ButtonList").node->Find("Button_Privacy").SetActive(true);
  game->Step();
  Tap(kSettings + "ButtonList/Button_Privacy");
  // Opened from the settings, the notice is there to be read: it has a button to close it but none
  // to agree.
  EXPECT_FALSE(game->Sees("Panel_Privacy/Content/Button_Agree"));
  Tap("Panel_Privacy/Content/Button_IKnow");
  EXPECT_TRUE(game->CanTap(kSettings + "Button_Close"));
}

TEST_F(PhoneTest, TheUserIdCanBeCopied) {
  Start();
  // An id of 32 characters, to see whether the line still fits.
  Global::Instance().m_UserID = "0123456789abcdef0123456789abcdef";
  OpenApp(*game, "Setting");
  EXPECT_THAT(Overflowing(), IsEmpty());
  Tap(kSettings + "ButtonList/Button_OpenId");
  EXPECT_EQ(Device::Clipboard(), Global::Instance().m_UserID);
  EXPECT_TRUE(Told("复制成功！"));
}

TEST_F(PhoneTest, TheDeveloperPageServesGameMastersOnly) {
  // Starting with no coins makes the sum after AddMoney exact.
  Start(0);
  const auto tapVersion = [&] {
    // Ten taps on the version open the developer mode, but just while m_GM is set; the first round
    // runs without it.
    for (int i = 0; i < 10; ++i) game->Tap(kSettings + "Text_Version");
  };
  OpenApp(*game, "Setting");
  tapVersion();
  EXPECT_FALSE(Global::Instance().m_Developer);
  for (const char* hidden : {"Developer", "DeleteAll", "Privacy"}) {
    EXPECT_FALSE(game->Sees(kSettings + "ButtonList/Button_" + hidden)) << hidden;
  }

  Global::Instance().m_GM = true;
  OpenApp(*game, "Setting");
  tapVersion();
  EXPECT_TRUE(Global::Instance().m_Developer);
  Tap(kSettings + "ButtonList/Button_Developer");
  Tap(kSettings + "*/Button_AddMoney");
  EXPECT_EQ(Player().Money, 100000);

  // Cleared while the page is still open, so each button has to check the flag when it is tapped.
  // That goes for CloseDeveloper too, which leaves m_Developer on.
  Global::Instance().m_GM = false;
  const std::string before = ToJson(Player()) + ToJson(PKManager::Instance().Data());
  for (const char* button : {"AddMoney", "AddLevel", "PK", "FreeAd", "CloseDeveloper"})
    Tap(kSettings + "*/Button_" + button);
  EXPECT_EQ(ToJson(Player()) + ToJson(PKManager::Instance().Data()), before);
  EXPECT_FALSE(Global::Instance().m_FreeAd);
  EXPECT_TRUE(Global::Instance().m_Developer);
}

}  // namespace
}  // namespace market
