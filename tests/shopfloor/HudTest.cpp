/*
 * Checks the main panel of the shop floor: the top bar, the buttons for opening and settling, the
 * deliveries, the tabs and the task card. Many tests change the model directly, raise the event
 * that announces the change, and then read the screen. Small helpers set up a delivery, a queue or
 * a period without playing up to it. Waits are part of the checks, as several of them look at the
 * screen both before and after an effect or a timer ends.
 */
#include <fstream>

#include "engine/core/Clock.h"
#include "framework/events/EventManager.h"
#include "framework/save/PlayerPrefsEx.h"
#include "framework/util/Util.h"
#include "model/config/JsonManager.h"
#include "model/customers/CustomerManager.h"
#include "model/flow/DateManager.h"
#include "model/flow/GameManager.h"
#include "model/goals/PKManager.h"
#include "model/goals/TaskManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/player/StaminaManager.h"
#include "model/stock/CartManager.h"
#include "play/GameTest.h"
#include "shopfloor/hud/Panel_Main.h"
#include "tutorial/GuideManager.h"

namespace market {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// These paths are built from one another at start-up, so each must be defined above those that use
// it.
const std::string kTop = "Panel_Main/Image_TopBar/", kCoins = kTop + "Image_Coin/Text_Coin";
const std::string kState = "Panel_Main/ShopState/", kBar = "Panel_Main/BottomBar/";
const std::string kOneKeySettle = kState + "ActivityGroup/Button_OneKeySettle";
const std::string kRow = "Panel_Main/PurchaseDelivery/PurchaseDeliveryTimerItem";
const std::string kTask = "Panel_Shop/Image_Task/";
constexpr char kCheckstandTab[] = "Panel_Shop/ZoneSwitch/Button_Checkstand";

class HudTest : public GameTest {
 protected:
  void SetUp() override { Launch().Wait(1); }

  // Puts a delivery straight into the model, with no order placed on screen. GoodCount is in
  // pieces: two boxes of 12 make 24.
  static void Order(const Good& good, int boxes, float seconds) {
    const DeliveryPtr delivery = CartManager::Instance().CreateDeliveryGoods();
    delivery->PurchaseList = {{.GoodId = good.Key(), .GoodCount = boxes * good.Goods_ChestNum}};
    delivery->TotalBoxCount = boxes;
    delivery->TotalTime = seconds;
    Raise(Events::UpdateDeliveryData);
  }

  // Adds to those already waiting, so Queue(4) and then Queue(1) make five. Each customer is a
  // separate copy, ready to pay for five of the starter good.
  static void Queue(int customers) {
    const CustomerData customer{.State = CustomerState::BeSettle, .BuyList = {{GuideIds::kStarterGood, 5}}};
    while (customers-- > 0)
      CustomerManager::Instance().SettledList().push_back(std::make_shared<CustomerData>(customer));
    Raise(Events::UpdateCustomerCount);
  }

  // As the card between two periods leaves things.
  void GoToPeriod(int number) {
    // Writes the date in place, without playing the periods between; the event and the panel then
    // catch up with it.
    DateManager::Instance().Date() = GameDate::FromNumber(number);
    Raise(Events::Event_UpdateGameState);
    UI().ShowPanel<Panel_Main>();
    game->Step();
  }

  static std::vector<std::string> Texts(const std::string& pattern) {
    std::vector<std::string> texts;
    for (const Seen& seen : Screen::All(pattern)) texts.push_back(*seen.Text());
    return texts;
  }
};

TEST_F(HudTest, TheTopBarShowsTheLastLevelAsFullAndCountsRecoveryInMinutes) {
  // A point that takes minutes to come back; a wait longer than that would be a clock set back.
  const TempFolder tables;
  std::vector<Common> constants = Tables().Rows<Common>();
  for (Common& row : constants) {
    if (row.Name == "StaminaRecoveryTime") row.Value = "300";
  }
  std::ofstream(tables / "Common.json") << ToJson(constants);
  options.tablesFolder = tables.Path();
  Relaunch().Wait(1);

  // The last level has no next need to measure against, so the bar must be full and the text must
  // have no slash.
  Player().Level = Tables().Rows<Level>().back().Level_Id;
  Player().Money = 123456.789;
  StaminaManager::Instance().ConsumeStamina(1);
  // 125.3 seconds read as 2:05 in whole seconds, or as 2:04 once less than 125 are left.
  StaminaManager::Instance().Data().NextRecoveryTime = DateTime::Now().AddSeconds(125.3);
  Raise(Events::Event_UpdatePlayerData);
  game->Step();

  EXPECT_EQ(game->TextOf(kCoins), "12.35 万");
  EXPECT_EQ(game->Look(kTop + "Progress_Exp/Fill").Fill(), 1);
  EXPECT_FALSE(game->SeesText("/", kTop + "Text_Exp"));
  EXPECT_THAT(game->TextOf(kTop + "Button_Stamina/Text_StaminaTime"), testing::AnyOf("2:05", "2:04"));

  StaminaManager::Instance().EnableInfiniteStamina();
  EXPECT_FALSE(game->CanTap(kTop + "Button_Stamina"));
  EXPECT_THAT(Overflowing(), IsEmpty());
  // The folder is local to this test and goes before the fixture does, so the game that runs on
  // its tables is ended first.
  game.reset();
}

TEST_F(HudTest, InfiniteStaminaCountsItsMinutesOnTheTopBarAndGivesTheButtonBackWhenItEnds) {
  const std::string button = kTop + "Button_Stamina", text = button + "/Text_Stamina";
  const int length = Tables().GetCommonInt("InfinitePhysicalStrength");
  const auto left = [](int minutes) { return Format("∞{0}分钟", minutes); };
  game->Tap(button);
  game->TapWhenReady("Panel_AddMaxStamina/*Button_AddByAd");
  game->WaitForGone("Panel_AddMaxStamina");
  // Minutes are rounded down: a spell of 30 shows 29 as soon as it runs.
  EXPECT_EQ(game->TextOf(text), left(length - 1));
  EXPECT_FALSE(game->CanTap(button));

  // The text is sent again only when it changes, not every frame.
  StaminaManager& stamina = StaminaManager::Instance();
  int sent = 0;
  // Counts and then passes the text to the former handler, which the capture copied before this
  // assignment, so the screen still follows.
  stamina.StaminaChangeEvent = [&sent, show = stamina.StaminaChangeEvent](const std::string& shown) {
    ++sent;
    show(shown);
  };
  // Of 30 minutes, 125 seconds leave 27 and a part, so the text goes from 29 to 28 to 27: two
  // sendings.
  game->Wait(125);
  EXPECT_EQ(game->TextOf(text), left(length - 3));
  EXPECT_EQ(sent, 2);

  // Set back, the spell starts afresh and no more; it then goes on counting.
  Clock::Get().ShiftWall(-3600);
  game->Step();
  EXPECT_EQ(game->TextOf(text), left(length - 1));
  game->Wait(61);
  EXPECT_EQ(game->TextOf(text), left(length - 2));
  EXPECT_FALSE(game->CanTap(button));

  // Moves the clock past what is left of the spell, which is less than its full length by now.
  Clock::Get().ShiftWall(length * 60);
  game->Step();
  EXPECT_EQ(game->TextOf(text), std::to_string(stamina.Data().CurrentMax));
  EXPECT_TRUE(game->Sees(button + "/Image_StaminaAdd"));
  game->Tap(button);
  game->WaitFor("Panel_AddMaxStamina/Content");
}

TEST_F(HudTest, TakingsAtTheTillShowWhenTheirEffectLandsAndOthersAtOnce) {
  int redraws = 0;
  Owner listener;
  EventManager::Instance().AddEventListener(Events::Event_UpdatePlayerData, &listener, [&] { ++redraws; });
  UI().ShowPanel<Panel_Main>();

  Player().Money = 1;
  Raise(Events::Event_CompletePay, true, false);
  EXPECT_EQ(redraws, 1) << "a second show must not listen twice";
  EXPECT_EQ(game->TextOf(kCoins), "1");
  EXPECT_FALSE(game->Sees("Panel_Main/CoinUp"));

  // With the last argument true the coins wait for the effect: the 1 still stands after 0.3
  // seconds, and the 2 is there by the time ExpUp is gone.
  Player().Money = 2;
  Raise(Events::Event_CompletePay, true, true);
  game->Wait(0.3);
  EXPECT_EQ(game->TextOf(kCoins), "1");
  game->WaitForGone("Panel_Main/ExpUp");
  EXPECT_EQ(game->TextOf(kCoins), "2");
}

TEST_F(HudTest, TheShopClosesOnlyOnceTheQueueIsServed) {
  game->Tap(kState + "Button_Open");
  const int left = DateManager::Instance().Date().TotalTime;
  EXPECT_TRUE(game->WaitUntil([&] { return game->TextOf(kState + "*/Text_DateTime") == "0:09"; }, left));

  // The two join with nine seconds left, so the time runs out on them and a tip is shown instead
  // of the settle button.
  Queue(2);
  game->WaitFor(kState + "Image_SettleTip", left + 1);
  EXPECT_EQ(game->TextOf(kState + "*/Text_CustomersInShop"), "店内2人");
  EXPECT_FALSE(game->Sees(kState + "Button_Settle"));

  const std::string before = game->TextOf(kCoins);
  game->Tap(kOneKeySettle);
  EXPECT_NE(game->TextOf(kCoins), before);
  EXPECT_FALSE(game->Sees(kOneKeySettle));
  EXPECT_TRUE(game->CanTap(kState + "Button_Settle"));
  game->WaitFor(kState + "Button_Settle/GuideFinger", 11);
}

TEST_F(HudTest, FiveWaitingBringUpTheOfferUnlessItWasRefusedForToday) {
  // Goes to the till and back, so it can be called repeatedly, and reports whether the offer came
  // up. On the way it checks which parts of the main panel hide and show.
  const auto offered = [&] {
    game->Tap(kCheckstandTab);
    game->Wait(1);
    EXPECT_FALSE(game->Sees(kBar + "Button_Phone"));
    EXPECT_TRUE(game->Sees(kState + "Image_PutOnTip"));
    const bool offer = game->Sees("Panel_OneKeySettle");
    Hud().CloseCheckstand();
    game->Wait(1);
    EXPECT_FALSE(game->Sees(kState + "Image_PutOnTip"));
    return offer;
  };
  Queue(4);
  EXPECT_FALSE(offered());
  Queue(1);
  PlayerPrefsEx::SetDate(PrefKeys::NoPopOneKeySettleKey, DateTime::Now());
  EXPECT_FALSE(offered());
  // A refusal holds for its own day: yesterday's no longer counts.
  PlayerPrefsEx::SetDate(PrefKeys::NoPopOneKeySettleKey, DateTime::Now().AddDays(-1));
  EXPECT_TRUE(offered());
}

TEST_F(HudTest, ABattleIsShownAsItRunsAndJudgedOnceHoweverOftenTheShopIsClosed) {
  EXPECT_FALSE(game->Sees(kState + "Progress_PK"));
  const Pk& rival = *Tables().GetPk(1);
  GoToPeriod(rival.Pk_Time);
  PKManager& battle = PKManager::Instance();
  // The debuff goes first, so that half the target, added for the player, is expected to fill
  // exactly half the bar.
  battle.RemovePlayerDebuff();
  battle.PlayerAdd(rival.Pk_PlayerTarget / 2.0);
  game->Wait(0.2);
  EXPECT_EQ(game->Look(kState + "Progress_PK/Player/Fill").Fill(), 0.5f);

  battle.PlayerAdd(1e9);
  GameManager::Instance().BeSettle();
  // Both taps come before the result can cover the button.
  Button& settle = *game->Look(kState + "Button_Settle").node->Get<Button>();
  settle.Clicked.Emit();
  settle.Clicked.Emit();
  // A second judgement would have moved it on to 3.
  EXPECT_EQ(battle.Data().Id, 2);
}

TEST_F(HudTest, DeliveriesCountDownArriveAndMoveUp) {
  const Good& good = Tables().GoodsList().back();
  // The first arrives after 3 seconds, and the rows for two and three boxes then move up in the
  // order they were placed, not by the time they have left.
  Order(good, 1, 3);
  Order(good, 2, 125.9f);
  Order(good, 3, 60);
  game->Wait(0.1);
  EXPECT_EQ(game->TextOf(kRow + "_2/Progress_Text"), "2:05");
  EXPECT_EQ(game->TextOf(kRow + "/Text_GoodName"), good.Goods_Name);

  int stepsEnded = 0;
  Owner listener;
  EventManager::Instance().AddEventListener(Events::HighLightClick, &listener, [&] { ++stepsEnded; });
  game->WaitFor("Panel_Main/BoxArrive");
  EXPECT_THAT(Texts(kRow + "*/Text_GoodReadyCount"), ElementsAre("2箱", "3箱"));
  EXPECT_EQ(CartManager::Instance().GetGoodData(good.Key())->BoxCount(), 1);
  EXPECT_EQ(stepsEnded, 0) << "an arrival must not end an unrelated step of the tutorial";
  game->WaitForGone("Panel_Main/BoxArrive");
}

TEST_F(HudTest, HurryingCostsTwoStaminaForEveryStartedBoxTime) {
  const float boxTime = Tables().GetCommonFloat("OneBoxDeliveryTime");
  const StaminaManager& stamina = StaminaManager::Instance();
  // The price is 2 for each box time begun: if that is 60, then 60 seconds make one and 62 make
  // two. The extra 2 seconds keep the remainder above 60 while the button is being reached.
  for (const auto& [seconds, cost] : {std::pair(boxTime, 2), std::pair(boxTime + 2, 4)}) {
    const int before = stamina.CurrentStamina();
    Order(Tables().GoodsList().front(), 1, seconds);
    game->TapWhenReady(kRow + "/Button_SpeedUp");
    EXPECT_EQ(before - stamina.CurrentStamina(), cost);
    EXPECT_FALSE(game->Sees(kRow));
  }
}

TEST_F(HudTest, WithoutStaminaAVideoHurriesTheDelivery) {
  StaminaManager& stamina = StaminaManager::Instance();
  stamina.ConsumeStamina(stamina.CurrentStamina());
  Order(Tables().GoodsList().front(), 1, 60);
  // With no stamina left the tap only opens the offer, so the delivery must still be there until
  // the video has been used.
  game->TapWhenReady(kRow + "/Button_SpeedUp");
  EXPECT_THAT(CartManager::Instance().Data().DeliveryList, testing::SizeIs(1));

  game->TapWhenReady("Panel_AddMaxStamina/*Button_AddByAd");
  EXPECT_THAT(CartManager::Instance().Data().DeliveryList, IsEmpty());
  game->WaitFor("Panel_Main/TiLiGet");
}

TEST_F(HudTest, TheTruckHoldsTheShopUntilTheDeliveriesHaveSlidIn) {
  Order(Tables().GoodsList().front(), 1, 30);
  game->Wait(0.5);
  // Taken while the row is at rest, to be compared with where it stands after sliding back in.
  const Rect place = game->Look(kRow).rect;
  Hud().ShowSettleAnim();
  game->WaitForGone("Panel_Main/Settlement");
  EXPECT_FALSE(game->CanTap(kBar + "Button_Phone"));
  game->Wait(0.6);
  EXPECT_TRUE(game->CanTap(kBar + "Button_Phone"));
  EXPECT_EQ(game->Look(kRow).rect, place);
}

TEST_F(HudTest, OneTabIsOpenAtATimeWithTheCloseButtonOnIt) {
  Order(Tables().GoodsList().front(), 1, 60);
  // The cart's tab is tapped without closing the restocking first, so the second round also shows
  // that changing tabs closes the old panel.
  for (const auto& [tab, panel] : {std::pair("Button_Restock", "Panel_Restock"), {"Button_Cart", "Panel_CartInfo"}}) {
    game->TapWhenReady(kBar + tab);
    game->WaitFor(panel);
    game->Wait(0.5);
    EXPECT_EQ(game->Look(kBar + "Button_Close").rect, game->Look(kBar + tab).rect);
    EXPECT_EQ(Screen::All(kBar + "*/Image_1").size(), 1u);
    EXPECT_FALSE(game->Sees(kState + "Button_Open") || game->Sees(kRow));
  }
  EXPECT_FALSE(game->Sees("Panel_Restock"));

  game->Tap(kBar + "Button_Close");
  game->WaitForGone("Panel_CartInfo");
  EXPECT_TRUE(game->CanTap(kState + "Button_Open"));
  game->WaitFor(kRow);
}

TEST_F(HudTest, BargainingIsLockedUntilItsPeriod) {
  const int unlock = Tables().GetCommonInt("SaltFish_UnlockTime");
  // One period too early, a tap is answered with a message that names the right one.
  GoToPeriod(unlock - 1);
  game->Tap(kBar + "Button_SaltedFish");
  game->Wait(0.3);
  EXPECT_TRUE(game->SeesText(DateManager::ToString(unlock), "System"));
  EXPECT_TRUE(game->Sees(kBar + "Button_SaltedFish/lock"));
  GoToPeriod(unlock);
  EXPECT_FALSE(game->Sees(kBar + "Button_SaltedFish/lock"));
}

TEST_F(HudTest, TheTaskHandComesOnceInTheSecondPeriodAfterOpening) {
  const auto handOnFinishing = [&] {
    TaskManager& tasks = TaskManager::Instance();
    // SetTask gives the whole required value, so the current task is finished whichever one it is
    // by now.
    tasks.SetTask(TaskType{tasks.GetCurrentTask().task->Type}, tasks.GetCurrentTask().task->Task_Value);
    return game->Sees(kTask + "GuideFinger");
  };
  GoToPeriod(2);
  EXPECT_FALSE(handOnFinishing());
  game->Tap(kState + "Button_Open");
  EXPECT_TRUE(handOnFinishing());
  // Taking the reward brings the next task, which is then finished in the same way; the hand must
  // not come back for it.
  game->TapWhenReady(kTask + "Button_Get");
  EXPECT_FALSE(handOnFinishing());
}

TEST_F(HudTest, AFinishedTaskPaysOnceAndBringsUpTheNext) {
  TaskManager& tasks = TaskManager::Instance();
  const Task& task = *tasks.GetCurrentTask().task;
  // One short of the goal, so the reward button must wait; the single step added below completes
  // it.
  tasks.SetTask(TaskType{task.Type}, task.Task_Value - 1);
  EXPECT_EQ(game->TextOf(kTask + "*/Text_Progress"), Format("{0}/{1}", task.Task_Value - 1, task.Task_Value));
  EXPECT_FALSE(game->Sees(kTask + "Button_Get"));

  const double before = Player().Money;
  tasks.AddTask(TaskType{task.Type}, 1);
  game->Tap(kTask + "Button_Get");
  EXPECT_EQ(game->TextOf(kCoins), Util::FormatNumber(before + task.Task_Reward, 2));
  EXPECT_TRUE(game->Sees("Panel_Main/Task_Cash"));
  EXPECT_FALSE(game->Sees(kTask + "Button_Get"));
}

TEST_F(HudTest, EveryTaskFitsItsCardAndARivalsTaskIsOneDeed) {
  for (const Task& task : Tables().Rows<Task>()) {
    // Sets the current task directly, so that rows far down the table are reached without
    // finishing those before them.
    TaskManager::Instance().Data().CurrentId = task.Id;
    TaskManager::Instance().SetTask(TaskType{task.Type}, 0);
    Raise(Events::UpdateTask);
    EXPECT_THAT(Overflowing(), IsEmpty()) << task.Id;
    // For this type Task_Value is a rival's Id, not an amount, so against rival 3 the card must
    // say 0/1 and not 0/3.
    if (TaskType{task.Type} != TaskType::DefeatEnemy) continue;
    EXPECT_EQ(game->TextOf(kTask + "*/Text_Progress"), "0/1");
    EXPECT_TRUE(game->SeesText(Tables().GetPk(task.Task_Value)->Pk_Name, kTask + "Text_TaskDesc"));
  }
}

}  // namespace
}  // namespace market
