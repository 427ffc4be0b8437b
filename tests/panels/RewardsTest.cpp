/*
 * Collects the rewards of the videos, the gift pack and the online days, and checks that each is
 * paid once for each offer. SetUp launches the game anew for every test, and the tests set the
 * managers' data to the moment they need. Most claims go through TapTwice, which taps the button a
 * second time while its dialog closes and answers the coins gained, so a double payment shows as a
 * wrong sum. Relaunch with a number of seconds lets that much time pass between two sessions.
 */
#include "framework/save/PlayerPrefsEx.h"
#include "framework/ui/UIManager.h"
#include "model/config/JsonManager.h"
#include "model/goals/ActivityManager.h"
#include "model/goals/PKManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/player/StaminaManager.h"
#include "model/stock/CartManager.h"
#include "play/GameTest.h"

namespace market {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kStamina = "Panel_AddMaxStamina/Content/", kOnline = "Panel_OnlineActivity/Content/";
const std::string kGuide = "Panel_Guide/Content/";

class RewardsTest : public GameTest {
 protected:
  void SetUp() override { Launch().Wait(1); }

  static OnlineData& Day(int day) { return *ActivityManager::Instance().GetOnlineData(day); }

  void OpenBy(std::string_view button) {
    game->TapWhenReady(button);
    game->Wait(0.4);
  }
  void OpenOnline() { OpenBy("Panel_Main/*Button_OnlineActivity"); }

  // Taps a dialog's button, and again on it while the dialog shrinks. Answers the coins that this brought.
  double TapTwice(const std::string& path) {
    // The short wait lets the dialog finish opening. The button is looked up before the first tap,
    // and the second goes to its position, since by then it may no longer count as tappable. The
    // panel's name is the path up to the first slash, so "Panel_LuckyCat/Content/Button_GetByAd"
    // waits for "Panel_LuckyCat" to go.
    game->WaitFor(path);
    game->Wait(0.3);
    EXPECT_THAT(Overflowing(), IsEmpty());
    const double before = Player().Money;
    const Seen button = game->Look(path);
    game->Tap(button);
    game->TapAt(button.node->CanvasPosition());
    game->WaitForGone(path.substr(0, path.find('/')));
    EXPECT_EQ(Player().IncomeForACycle, 0) << "a reward is not income";
    return Player().Money - before;
  }

  // Which of the online panel's buttons and marks are on screen.
  std::vector<std::string> Claims() const {
    std::vector<std::string> shown{"Button_NormalGet", "Button_GetByAd", "Image_NormalHook", "Image_ExtraHook",
                                   "Text_Active"};
    // Removes what is not on screen and keeps the order of the list above, which is the order the
    // expectations have to use.
    std::erase_if(shown, [this](const std::string& name) { return !game->Sees(kOnline + name); });
    return shown;
  }

  static int Slide() { return Screen::First(kGuide + "BeiAn_Guide/*")->node->SiblingIndex(); }
};

TEST_F(RewardsTest, TheStaminaVideoRaisesTheMaximumOnceAndOnlyWhileRaisesAreLeft) {
  StaminaManager& stamina = StaminaManager::Instance();
  // Taken before the video, because the offer may differ afterwards. Its infinite time is in
  // minutes: 5 would read as 300 seconds.
  const StaminaOffer offer = stamina.HaveNextMaxStamina();
  const int raised = stamina.Data().CurrentMax + offer.add;
  OpenBy("Panel_Main/*Button_Stamina");
  EXPECT_EQ(game->TextOf(kStamina + "*Text_AddMax"), Format("体力上限+{0}", offer.add));
  EXPECT_FALSE(game->Sees(kStamina + "Image_MaxReached"));
  EXPECT_EQ(game->TextOf(kStamina + "Text_InfiniteStamina"), Format("{0}秒", offer.infinite * 60));
  TapTwice(kStamina + "Button_AddByAd");
  EXPECT_EQ(stamina.Data().CurrentMax, raised);
  EXPECT_TRUE(stamina.IsInfiniteStamina());

  // Uses up the raises. The absence is one second longer than the infinite stamina lasts, so the
  // one found at the end must come from the second video.
  stamina.Data().AddCount = Tables().GetCommonInt("VideoAddStaminaCount");
  Relaunch(offer.infinite * 60 + 1);
  OpenBy("Panel_Main/*Button_Stamina");
  EXPECT_FALSE(game->Sees(kStamina + "Image_AddMax"));
  EXPECT_TRUE(game->Sees(kStamina + "Image_MaxReached"));
  TapTwice(kStamina + "Button_AddByAd");
  EXPECT_EQ(StaminaManager::Instance().Data().CurrentMax, raised);
  EXPECT_TRUE(StaminaManager::Instance().IsInfiniteStamina());
}

TEST_F(RewardsTest, TheStaminaVideoBringsTheDeliveryThatCouldNotBeHurried) {
  const Good& good = Tables().GoodsList().front();
  CartManager& cart = CartManager::Instance();
  const DeliveryPtr delivery = cart.CreateDeliveryGoods();
  // One full box, built by hand; the event tells the main page, whose speed-up button is needed
  // next.
  delivery->PurchaseList = {{.GoodId = good.Key(), .GoodCount = good.Goods_ChestNum}};
  delivery->TotalBoxCount = 1;
  delivery->TotalTime = 3000;
  Raise(Events::UpdateDeliveryData);

  OpenBy("Panel_Main/*Button_SpeedUp");
  // Closing the dialog without the video must change nothing. The list is compared by pointer, so
  // it has to be the very same delivery.
  TapTwice(kStamina + "Button_Close");
  EXPECT_THAT(cart.Data().DeliveryList, ElementsAre(delivery));
  EXPECT_FALSE(StaminaManager::Instance().IsInfiniteStamina());

  OpenBy("Panel_Main/*Button_SpeedUp");
  TapTwice(kStamina + "Button_AddByAd");
  EXPECT_THAT(cart.Data().DeliveryList, IsEmpty());
  EXPECT_EQ(cart.GetGoodData(good.Key())->BoxCount(), 1);
}

TEST_F(RewardsTest, TheLuckyCatPaysTheCurrentRivalsSumOnceForEveryOpening) {
  // The repeated 1 shows that a new opening pays again. The last number lies one past the final
  // rival and must pay that rival's sum.
  for (const int rival : {1, 1, 2, PKManager::kRivalCount + 1}) {
    PKManager::Instance().Data().Id = rival;
    game->ShowPanel("Panel_LuckyCat");
    EXPECT_EQ(TapTwice("Panel_LuckyCat/Content/Button_GetByAd"),
              Tables().GetPk(std::min(rival, PKManager::kRivalCount))->LuckyCat);
  }
}

TEST_F(RewardsTest, TheGiftPackPaysOnceAndRecordsWhen) {
  game->ShowPanel("Panel_EnterPack");
  EXPECT_EQ(TapTwice("Panel_EnterPack/Content/Button_Get"), Tables().GetCommonInt("DouYinReward"));
  // Relaunching first makes sure that the date comes from the save.
  Relaunch();
  EXPECT_TRUE(PlayerPrefsEx::GetDate(PrefKeys::EnterPackKey).SameDay(DateTime::Now()));
}

TEST_F(RewardsTest, OnlineTimeCountsDownToTheNormalRewardAndTheVideoThenPaysOnlyTheExtra) {
  const OnlineActivity& row = *Day(1).OnlineActivity();
  const auto reads = [this](const char* text) {
    // The text changes once a second, so 1.1 seconds are enough for one step but not for two.
    return game->WaitUntil([&] { return game->TextOf(kOnline + "*Text_RemainTime") == text; }, 1.1);
  };
  OpenOnline();
  // With 126 seconds left, the next tick leaves 125, which reads 02:05.
  Day(1).Seconds = row.Time - 126;
  EXPECT_TRUE(reads("剩余02:05"));
  EXPECT_TRUE(reads("剩余02:04"));
  EXPECT_FALSE(game->CanTap(kOnline + "Button_NormalGet"));

  Day(1).Seconds = row.Time - 1;
  game->WaitFor(kOnline + "Button_Day1/Image_Red1");
  EXPECT_TRUE(game->Sees("Panel_Main/*Image_OnlineRed"));
  EXPECT_EQ(TapTwice(kOnline + "Button_NormalGet"), row.Coin_Normal);
  // The mark on the main page goes out with the normal reward, although the video's extra is still
  // to be had.
  EXPECT_FALSE(game->Sees("Panel_Main/*Image_OnlineRed"));

  OpenOnline();
  EXPECT_THAT(Claims(), ElementsAre("Button_GetByAd", "Image_NormalHook"));
  EXPECT_EQ(TapTwice(kOnline + "Button_GetByAd"), row.Coin);

  OpenOnline();
  EXPECT_THAT(Claims(), ElementsAre("Image_NormalHook", "Image_ExtraHook"));
}

TEST_F(RewardsTest, ADayThatEndedShortStillGivesEverythingForAVideoAndAFutureDayNothing) {
  // A day later it is day 2, and day 1 has ended without the online time for its normal reward.
  Relaunch(24 * 3600);
  const OnlineActivity& row = *Day(1).OnlineActivity();
  OpenOnline();
  game->Tap(kOnline + "Button_Day3");
  EXPECT_THAT(Claims(), ElementsAre("Text_Active"));
  EXPECT_EQ(game->TextOf(kOnline + "Text_Active"), "登录3天可激活，您已登录2天");

  game->Tap(kOnline + "Button_Day1");
  game->Wait(1.1);  // today's countdown does not take the tab back
  EXPECT_EQ(game->TextOf(kOnline + "*Text_RemainTime"), Format("当日在线不足{0}分钟", row.Time / 60));
  EXPECT_FALSE(game->CanTap(kOnline + "Button_NormalGet"));
  // The video makes up for the missed normal reward, so both sums come at once. The checks after
  // it see that day 1 also raises the profit and that day 2 is left alone.
  EXPECT_EQ(TapTwice(kOnline + "Button_GetByAd"), row.Coin_Normal + row.Coin);
  EXPECT_EQ(ActivityManager::Instance().GetProfit(), row.PriceUp);
  EXPECT_FALSE(Day(2).ExtraTaken());
}

TEST_F(RewardsTest, TheOnlinePanelClosesWhenNoDayIsLeft) {
  ActivityManager& activity = ActivityManager::Instance();
  for (const OnlineDataPtr& day : activity.Data().OnlineList) activity.GetOnlineAllReward(*day);
  // Moves to the last day, so that the relaunch a day later falls after it.
  activity.Data().Day = activity.Data().OnlineList.back()->Day;
  Relaunch(24 * 3600).ShowPanel("Panel_OnlineActivity");
  game->Wait(0.5);
  EXPECT_EQ(UI().GetPanelNamed("Panel_OnlineActivity"), nullptr);
}

TEST_F(RewardsTest, TheSlidesTurnAfterFiveSecondsWithoutATouchAndStopAtTheLast) {
  OpenBy("Panel_Shop/RightBar/Button_Guide");
  EXPECT_FALSE(game->CanTap(kGuide + "Button_L"));
  // Together with the 0.4 seconds in OpenBy this makes 4.8, just short of the turn. The touch
  // starts the five seconds again: 4.8 later the slide still stands, and 0.3 more brings the turn.
  game->Wait(4.4);
  game->TapAt(game->Look(kGuide + "*Scene").node->CanvasPosition());
  game->Wait(4.8);
  EXPECT_EQ(Slide(), 0);
  game->Wait(0.3);
  EXPECT_EQ(Slide(), 1);
  game->Tap(kGuide + "Button_L");
  EXPECT_EQ(Slide(), 0);

  const int last = game->Look(kGuide + "BeiAn_Guide").node->ChildCount() - 1;
  for (int slide = 1; slide <= last; ++slide) {
    game->Tap(kGuide + "Button_R");
    game->Wait(0.3);
    // The lit mark's parent sits at the same index as the slide on show.
    EXPECT_EQ(game->Look(kGuide + "Marks/*Image_1").node->Parent()->SiblingIndex(), slide);
    EXPECT_THAT(Overflowing(), IsEmpty());
  }
  // Long enough for two turns, so neither a step past the end nor a return to the first slide
  // would go unnoticed.
  game->Wait(11);
  EXPECT_EQ(Slide(), last);
  EXPECT_FALSE(game->CanTap(kGuide + "Button_R"));
}

}  // namespace
}  // namespace market
