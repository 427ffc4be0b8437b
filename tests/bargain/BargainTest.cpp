/*
 * Plays deals at the stall through its own screens and checks what they leave behind in the
 * player's money, the saved records and the rank boards. A test launches the game, moves the date
 * to the stall's unlock day, starts a deal and ends it by accepting, countering, giving up or
 * walking away, then compares the amounts on screen with the data. Preferences and replacement
 * tables go into the options before the launch that reads them. The last tests leave the screens
 * aside and call SaltFishManager directly for its odds, its boards and its loading.
 */
#include "bargain/Panel_SaltedFish.h"
#include "bargain/SaltFishManager.h"
#include "engine/assets/Files.h"
#include "engine/core/Clock.h"
#include "framework/save/SavedRecords.h"
#include "framework/util/Util.h"
#include "model/config/JsonManager.h"
#include "model/flow/DateManager.h"
#include "model/player/PlayerDataManager.h"
#include "play/BargainSteps.h"
#include "play/GameTest.h"

namespace market {
namespace {

using namespace Haggler;
using testing::ElementsAre;
using testing::IsEmpty;

// The keypad turns down 100 as too low, so 100.01 is the smallest price it lets through, and the
// tests rely on the customer taking it. 999999 fills the six whole digits the keypad has room for
// and counts on a refusal.
constexpr char kSureSale[] = "100.01", kOutrageous[] = "999999";
const std::string kStart = kStall + "Group_Start/Button_Start";
const std::string kInvitations = kStall + "Group_Start/Text_GameCount";
const std::string kCountdown = kStall + "Group_Start/Text_RecoverTime";
const std::string kFace = kStall + "Customers/*/Face/";
const std::string kBoards = kStall + "Image_Rank/";

class BargainTest : public GameTest {
 protected:
  // The date has to move before the event is raised, so that whoever listens finds the unlock day
  // already reached when the stall is opened.
  void GoToStall() {
    DateManager::Instance().Date() = GameDate::FromNumber(Tables().GetCommonInt("SaltFish_UnlockTime"));
    Raise(Events::Event_UpdateGameState);
    OpenStall(*game);
  }
  void LaunchAtStall() {
    Launch();
    GoToStall();
  }

  static double Money() { return PlayerDataManager::Instance().Data().Money; }
  // The invitation counter as the stall writes it: with a total of 5, one missing reads "4/5".
  static std::string Missing(int missing) {
    const int total = Bargaining().TotalGameCount();
    return Format("{0}/{1}", total - missing, total);
  }
  // The names come in the order in which Screen::All finds the nodes, and the tests compare them
  // with ElementsAre, so moving a button within the trading group changes the expected lists.
  static std::vector<std::string> Tappable() {
    std::vector<std::string> names;
    for (const Seen& seen : Screen::All(kTrade + "*")) {
      if (seen.Tappable()) names.push_back(seen.node->Name());
    }
    return names;
  }
};

// ---- The endings of a deal

TEST_F(BargainTest, TheCustomersOfferIsPaidAndSavedAsTheReceiptOpens) {
  LaunchAtStall();
  EXPECT_FALSE(game->Sees("Panel_Main"));
  const double before = Money();
  StartDeal(*game);
  EXPECT_TRUE(game->Sees(kTrade + "Guide_GivePrice/Finger"));
  // Read before the tap, because accepting takes the buttons of the trading group out of reach.
  const double offer = PriceAt(*game, kTrade + "Button_Change/Text_ChangePrice");
  EXPECT_TRUE(game->SeesText(Util::Round(offer, 2), kStall + "Image_CustomerDialog"));

  game->Tap(kTrade + "Button_Change");
  EXPECT_THAT(Tappable(), IsEmpty());
  EXPECT_TRUE(game->Sees(kFace + "Happy"));
  PickQuantity(*game);

  // Both records are read back from the stored preferences, not from memory, and before the
  // receipt is collected. The deal must therefore be on disk by the time the quantity is picked.
  const auto player = LoadRecord<PlayerData>(PrefKeys::PlayerDataCacheKey);
  const auto records = LoadRecord<SaltFishData>(PrefKeys::SaltFishDataKey);
  ASSERT_EQ(records->RecordList.size(), 1u);
  const SaltFishBill bill = records->RecordList[0];
  // The button shows the price to two decimals, which can be off by half a cent; 0.006 allows for
  // that and a little floating-point noise.
  EXPECT_NEAR(bill.UnitPrice, offer, 0.006);
  EXPECT_GT(bill.Count, 1);
  EXPECT_DOUBLE_EQ(player->Money, before + bill.UnitPrice * bill.Count);
  // The purchase arrives as a single prop of the good's supplier type. Its count is 1 although the
  // bill covers several pieces.
  ASSERT_EQ(player->PropList.size(), 1u);
  EXPECT_EQ(static_cast<int>(player->PropList[0].Type), Tables().GetGood(bill.Id)->Goods_Supplier);
  EXPECT_EQ(player->PropList[0].Count, 1);

  game->Wait(3);
  EXPECT_EQ(game->TextOf(kReceipt + "Image_TotalPrice/Text_TotalPrice"), Util::Round(bill.Total, 2));
  EXPECT_THAT(Overflowing(), IsEmpty());
  Collect(*game);
  EXPECT_EQ(game->TextOf(kInvitations), Missing(1));

  // The mark for a new record stays on the button until the boards have been opened, which the
  // last line of this test checks.
  EXPECT_TRUE(game->Sees(kStall + "Button_Rank/Animator_RankNew"));
  game->Tap(kStall + "Button_Rank");
  game->Wait(0.3);
  // The boards open on unit prices, and the same text switches to totals when the other board is
  // chosen.
  EXPECT_EQ(game->TextOf(kBoards + "*Item_0/Image_1/Text_Price"), Util::FormatNumber(bill.UnitPrice, 2));
  game->Tap(kBoards + "Button_TotalPriceRank");
  EXPECT_EQ(game->TextOf(kBoards + "*Item_0/Image_1/Text_Price"), Util::FormatNumber(bill.Total, 2));
  EXPECT_FALSE(game->Sees(kStall + "Button_Rank/Animator_RankNew"));
}

TEST_F(BargainTest, AnAcceptedCounterOfferIsMarkedOnlyWhereItBeatsTheBill) {
  // This first launch only serves to read the goods table, from which the saved record is made.
  // The game is then dropped and launched again with that record in its preferences.
  Launch();
  SaltFishData record{.GameCount = 1};
  // The fields are id, unit price, count and total. The total of 50 does not match 5000 times 1 on
  // purpose: a sale at 100.01 cannot beat the unit price, yet even one piece beats the total.
  for (const Good& good : Tables().GoodsList()) record.RecordList.push_back({good.Id, 5000, 1, 50});
  const std::string saved = ToJson(record);
  game.reset();
  options.prefs[PrefKeys::SaltFishDataKey] = saved;
  LaunchAtStall();

  const double before = Money();
  StartDeal(*game);
  EXPECT_EQ(PriceAt(*game, kTrade + "Image_GoodLable/Text_MaxPrice"), 5000);
  Counter(*game, kSureSale);
  EXPECT_TRUE(game->Sees(kFace + "Happy"));
  EXPECT_THAT(Tappable(), ElementsAre("Button_OK"));
  PickQuantity(*game);
  game->Wait(1);
  EXPECT_FALSE(game->Sees(kReceipt + "Image_UnitPrice/Image_UnitPriceNew"));
  EXPECT_TRUE(game->Sees(kReceipt + "Image_TotalPrice/Image_TotalPriceNew"));
  const double total = 100.01 * PriceAt(*game, kReceipt + "Image_TotalCount/Text_TotalCount");
  EXPECT_DOUBLE_EQ(Money(), before + total);
  // The two bests of a good are kept apart: the new sale replaces the total and leaves the old
  // unit price standing. With 3 pieces the bill would read 5000 and 300.03.
  EXPECT_EQ(Bargaining().GetGood().bill->UnitPrice, 5000);
  EXPECT_DOUBLE_EQ(Bargaining().GetGood().bill->Total, total);
}

TEST_F(BargainTest, RefusalsUseUpTheCounterOffersUntilAVideoOrGivingUp) {
  LaunchAtStall();
  const double before = Money();
  const int tries = Tables().GetCommonInt("SaltFish_PlayerPriceCount");
  // Run once with the first tries and once after the video, so the second run also proves that the
  // video gives back the full number and not just one.
  const auto beRefusedThroughout = [&] {
    for (int left = tries; left > 0; --left) {
      EXPECT_EQ(PriceAt(*game, kTrade + "Button_GivePrice/Text_GivePriceCount"), left);
      EXPECT_THAT(Tappable(), ElementsAre("Button_GivePrice", "Button_Change"));
      Counter(*game, kOutrageous);
      EXPECT_TRUE(game->Sees(kFace + "Upset"));
      EXPECT_THAT(Overflowing(), IsEmpty());
    }
    // With the tries used up, the customer's own offer is gone. The counter-offer button still
    // takes a tap, but answers with a message instead of the keypad.
    EXPECT_THAT(Tappable(), ElementsAre("Button_GivePrice", "Button_AdReset", "Button_Fail"));
  };
  StartDeal(*game);
  beRefusedThroughout();
  game->Tap(kTrade + "Button_GivePrice");
  game->Wait(0.3);
  EXPECT_TRUE(game->SeesText("已用完", "System"));
  game->Tap(kTrade + "Button_GivePrice/Button_AdReset");
  beRefusedThroughout();

  // Giving up leaves money and records as they were, but the invitation spent on starting the deal
  // is not returned.
  game->Tap(kTrade + "Button_Fail");
  game->WaitFor(kStart);
  EXPECT_EQ(Money(), before);
  EXPECT_THAT(Bargaining().Data().RecordList, IsEmpty());
  EXPECT_EQ(game->TextOf(kInvitations), Missing(1));
}

// ---- Turns

TEST_F(BargainTest, TheKeypadTakesOnlyPrices) {
  LaunchAtStall();
  StartDeal(*game);
  // The key "<" erases. In "12..3<4" the second point is ignored, the 3 is erased and the 4 takes
  // its place, giving 12.4. "1234567.999" stops at six whole digits and two decimals. Zero, a
  // leading zero and a leading point are shown as typed but cannot be confirmed.
  const struct {
    const char *keys, *shown;
    bool confirmable;
  } cases[] = {{"<", "0", false},   {"1234567.999", "123456.99", true}, {"05", "05", false},
               {".5", ".5", false}, {"12..3<4", "12.4", true},          {"100", "100", true}};
  for (const auto& [keys, shown, confirmable] : cases) {
    SCOPED_TRACE(keys);
    OpenKeypad(*game);
    TypePrice(*game, keys);
    EXPECT_EQ(game->TextOf(kKeypad + "Text_InputPrice"), shown);
    EXPECT_EQ(game->CanTap(kKeypad + "Button_BidderOK"), confirmable);
    // While the keypad is up, the offer behind it must not take taps, or the player could accept
    // by accident while typing.
    EXPECT_FALSE(game->CanTap(kTrade + "Button_Change"));
    game->Tap(kKeypad + "Button_Close");
    game->WaitForGone(kKeypad + "Button_Close");
  }
  // Opening the keypad and closing it without an offer costs no try.
  const int tries = Tables().GetCommonInt("SaltFish_PlayerPriceCount");
  EXPECT_EQ(PriceAt(*game, kTrade + "Button_GivePrice/Text_GivePriceCount"), tries);

  OpenKeypad(*game);
  TypePrice(*game, "100");
  game->Tap(kKeypad + "Button_BidderOK");
  game->Wait(0.3);
  EXPECT_TRUE(game->SeesText("高于100", "System"));
  // The refused 100 is still on the keypad, so three more zeros make it 100000, a price that
  // counts as an offer.
  TypePrice(*game, "000");
  game->Tap(kKeypad + "Button_BidderOK");
  EXPECT_EQ(PriceAt(*game, kTrade + "Button_GivePrice/Text_GivePriceCount"), tries - 1) << "as soon as it is made";
  // Looks twenty times at steps of 0.2 seconds, so a button that comes back too early within about
  // four seconds is caught.
  for (int i = 0; i < 20; ++i, game->Wait(0.2)) ASSERT_THAT(Tappable(), IsEmpty()) << "while the customer answers";
}

TEST_F(BargainTest, ANewLineReplacesOneThatIsStillBeingTyped) {
  LaunchAtStall();
  auto& stall = *UI().GetPanel<Panel_SaltedFish>();
  std::vector<std::string> heard;
  // The callback of a line that is replaced before it has been typed out is dropped altogether;
  // running it would move the deal on twice.
  stall.ShowCustomerTalk("这句话还没有说完", [&] { heard.push_back("dropped"); });
  // The bidder's line outlives the customer's change of words. Its reply, 成交, comes after the
  // replacement has finished, which is why the customer's bubble ends on it.
  stall.ShowBidderTalk("一百二", true, "成交", [&] { heard.push_back("answered"); });
  stall.ShowCustomerTalk("换一句", [&] { heard.push_back("replaced"); });
  game->Wait(5);
  EXPECT_THAT(heard, ElementsAre("replaced", "answered"));
  EXPECT_EQ(game->TextOf(kStall + "Image_CustomerDialog/Text_CustomerTalk"), "成交");
}

// ---- Leaving

struct Moment {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  int taps;      // of the deal's script
  double later;  // seconds
  // Whether the money has come in by the time the player leaves.
  bool paid;
};

class LeavingTest : public BargainTest, public testing::WithParamInterface<Moment> {};

TEST_P(LeavingTest, TheNextDealStartsClean) {
  // A moment runs the first entries of this list: 3 taps leave with the keypad open, 8 play the
  // deal to its end. No moment may ask for more taps than there are entries here.
  const std::vector<Action> script = {
      [&] { game->Tap(kStart); },
      [&] { game->TapWhenReady(kStall + "Image_StartTrading/Button_StartTrading"); },
      [&] { WaitForTurn(*game), OpenKeypad(*game); },
      [&] { TypePrice(*game, kOutrageous), game->Tap(kKeypad + "Button_BidderOK"); },
      [&] { game->TapWhenReady(kTrade + "Button_Change"); },
      [&] { game->TapWhenReady(kTrade + "Button_OK"); },
      [&] { game->TapWhenReady(kTrade + "Image_GetBuyCount/Button_Stop"); },
      [&] { game->TapWhenReady(kReceipt + "Button_IKnow"); },
  };
  LaunchAtStall();
  const double before = Money();
  for (int i = 0; i < GetParam().taps; ++i) script[i]();
  game->Wait(GetParam().later);
  LeaveStall(*game);
  // Read after leaving, so that a payment made on the way out would show up as well.
  const double left = Money();
  EXPECT_EQ(left > before, GetParam().paid);

  OpenStall(*game);
  game->Wait(3);
  // The invitation is spent by the first tap, so one is missing at whichever moment the player
  // left.
  EXPECT_EQ(game->TextOf(kInvitations), Missing(1));
  EXPECT_TRUE(game->Sees(kStall + "Image_Table1/*"));
  for (const char* gone : {"Customers/*", "Group_Trading", "Image_StartTrading", "Image_*Dialog", "EmojiBg",
                           "Image_Bout", "Image_GetGoodIcon", "Button_Exit"}) {
    EXPECT_FALSE(game->Sees(kStall + gone)) << gone;
  }

  // The second deal has to begin like a first one, with both choices open and no face left over
  // from the customer before.
  StartDeal(*game);
  EXPECT_THAT(Tappable(), ElementsAre("Button_GivePrice", "Button_Change"));
  EXPECT_FALSE(game->Sees(kFace + "*"));
  Counter(*game, kSureSale);
  // An accepted counter-offer pays nothing yet; the money moves when the quantity is picked.
  EXPECT_EQ(Money(), left);
  PickQuantity(*game);
  game->Wait(1);
  EXPECT_DOUBLE_EQ(Money(), left + 100.01 * PriceAt(*game, kReceipt + "Image_TotalCount/Text_TotalCount"));
  // The first deal has a row on the board just where it was paid, next to the row of the second.
  EXPECT_EQ(Bargaining().Data().TotalRank.size(), GetParam().paid ? 2u : 1u);
}

// The delays put the departure inside an animation or between two steps; changing the pace of the
// stall may call for new ones. Payment begins with the seventh tap, which stops the quantity:
// "Sweep" leaves just before it and gets nothing, "Stopped" leaves 0.3 seconds after it and keeps
// the money.
constexpr Moment kMoments[] = {
    {"Smoke", 1, 0.4, false},      {"Reveal", 1, 1.1, false},  {"Card", 1, 3, false},    {"Banner", 2, 1, false},
    {"FirstOffer", 2, 2.6, false}, {"Keypad", 3, 0, false},    {"MyLine", 4, 0, false},  {"Refusal", 4, 2.8, false},
    {"Handshake", 5, 0.3, false},  {"Agreed", 5, 3, false},    {"Sweep", 6, 0.5, false}, {"Stopped", 7, 0.3, true},
    {"Receipt", 7, 3.2, true},     {"Farewell", 8, 0.3, true},
};
INSTANTIATE_TEST_SUITE_P(Bargain, LeavingTest, testing::ValuesIn(kMoments),
                         [](const auto& moment) { return moment.param.name; });

TEST_F(BargainTest, TheQuestionCanBeWavedAwayForTheDay) {
  const std::string question = "Panel_SaltFishExitTip/Content/";
  const auto exitADeal = [&] {
    game->TapWhenReady(kStart);
    game->TapWhenReady(kStall + "Button_Exit");
  };
  LaunchAtStall();
  exitADeal();
  // The tick holds even though the question is then closed without leaving. The deal goes on, and
  // the next tap on the exit leaves at once.
  game->TapWhenReady(question + "Button_NoPop");
  game->Tap(question + "Button_Close");
  game->TapWhenReady(kStall + "Button_Exit");
  EXPECT_FALSE(game->Sees("Panel_SaltedFish"));

  // A day on the wall clock ends the silence, and the question is asked again.
  Clock::Get().ShiftWall(24 * 3600);
  OpenStall(*game);
  exitADeal();
  game->WaitFor(question + "Button_Exit");
}

TEST_F(BargainTest, AnotherTabBringsTheHudBack) {
  LaunchAtStall();
  game->Tap(kStall + "BottomBar/Button_Restock");
  game->WaitFor("Panel_Restock");
  EXPECT_FALSE(game->Sees("Panel_SaltedFish"));
  // The stall hides Panel_Main, as the first test checks, so a tap on its bar proves that it has
  // come back.
  game->TapWhenReady("Panel_Main/BottomBar/Button_SaltedFish");
  game->WaitFor(kStart);
  EXPECT_FALSE(game->Sees("Panel_Restock"));
  EXPECT_FALSE(game->Sees(kStall + "Panel_Guide"));
}

// ---- Invitations

TEST_F(BargainTest, InvitationsComeBackAcrossARelaunchAndByVideo) {
  LaunchAtStall();
  const int total = Bargaining().TotalGameCount(), period = Tables().GetCommonInt("SaltFish_InviteCountdown");
  // Starting a deal is enough to use up an invitation, so each round leaves straight away.
  for (int i = 0; i < total; ++i) {
    game->TapWhenReady(kStart);
    LeaveStall(*game);
    OpenStall(*game);
  }
  EXPECT_FALSE(game->Sees(kStart));
  const auto due = Bargaining().Data().NextRecoveryTime.Value;

  DateManager::Instance().Date() = GameDate::FromNumber(1);  // or a rival would be on the phone
  // Two and a half periods bring back two invitations and leave the third half way. The next one
  // is due at the old time plus two whole periods, so the half already waited is not lost to the
  // relaunch.
  Relaunch(2.5 * period);
  GoToStall();
  game->Wait(3.2);
  EXPECT_EQ(game->TextOf(kInvitations), Missing(total - 2));
  EXPECT_EQ(Bargaining().Data().NextRecoveryTime.Value, due + 2 * period);
  EXPECT_THAT(game->TextOf(kCountdown), testing::MatchesRegex("[0-9][0-9]:[0-5][0-9]"));

  while (Bargaining().Data().GameCount > 0) Bargaining().UseGameCount();
  // With none left, the video fills the invitations up to the total at once, and the countdown
  // disappears because nothing is left to recover.
  game->TapWhenReady(kStall + "Group_Start/Button_AdGet");
  EXPECT_EQ(game->TextOf(kInvitations), Missing(0));
  EXPECT_FALSE(game->Sees(kStall + "Group_Start/Image_Clock"));
  EXPECT_TRUE(game->CanTap(kStart));
}

// ---- The rules

TEST_F(BargainTest, WithoutASuppliedGoodNoInvitationIsSpent) {
  // The folder holds one table with a single good whose supplier is 0, so there is nothing the
  // stall could sell. The attempt must fail before the invitation is taken, and the start button
  // must stay usable.
  const TempFolder tables;
  Files::Write(tables / "Goods.json", R"([{"Id":10101,"Goods_Name":"苹果","Goods_Type1":1,"Goods_Type2":1,"Goods_Pos":1,
      "Goods_Cost":4,"Goods_ChestNum":10,"Goods_Stacked":20,"Goods_Weights":1,"Goods_Supplier":0}])");
  options.tablesFolder = tables.Path();
  LaunchAtStall();
  game->TapWhenReady(kStart);
  game->Wait(0.5);
  EXPECT_TRUE(game->SeesText("暂时没有可以出售的商品"));
  EXPECT_EQ(Bargaining().Data().GameCount, Bargaining().TotalGameCount());
  EXPECT_TRUE(game->CanTap(kStart));
}

TEST_F(BargainTest, ACustomerTheTableDoesNotNameHaggles) {
  const TempFolder tables;
  // An empty table leaves the customer without a name. The tag is then hidden, while the spoken
  // line and the price on the keypad still appear.
  Files::Write(tables / "CustomerWord.json", "[]");
  options.tablesFolder = tables.Path();
  LaunchAtStall();
  StartDeal(*game);
  EXPECT_FALSE(game->Sees(kStall + "Image_CustomerDialog/Image_NameTag"));
  EXPECT_TRUE(game->Sees(kStall + "Image_CustomerDialog/Text_CustomerTalk"));
  OpenKeypad(*game);
  EXPECT_FALSE(game->Sees(kKeypad + "Image_CustomerPrice/Image_NameTag"));
  EXPECT_TRUE(game->Sees(kKeypad + "Image_CustomerPrice/Text_CustomerPrice"));
}

TEST_F(BargainTest, TheChanceOfASaleFallsWithThePrice) {
  Launch();
  SaltFishManager& rules = Bargaining();
  // Using an invitation is what chooses the good, so the base price can be read only afterwards.
  ASSERT_TRUE(rules.UseGameCount());
  const double base = rules.GetGood().basePrice;
  const double top = PlayerDataManager::Instance().NextLevel()->SaltFish_PosMaxPrice;
  // Greed 0 asks the base price and 1 the highest price of the next level. With a base of 100 and
  // a top of 500, 0.25 would ask 200.
  const auto salesInAThousand = [&](double greed) {
    int sales = 0;
    for (int i = 0; i < 1000; ++i) sales += rules.JudgeTrading(base + (top - base) * greed);
    return sales;
  };
  EXPECT_EQ(salesInAThousand(0), 1000);
  // The sales are drawn at random, so the bounds are more than three standard deviations wide:
  // about 13.5 sales around 760 and 3.4 around 12. The two ends are certain and are compared
  // exactly.
  EXPECT_NEAR(salesInAThousand(0.25), 760, 50);
  EXPECT_NEAR(salesInAThousand(1), 12, 11);
  EXPECT_EQ(salesInAThousand(1.02), 0);
}

TEST_F(BargainTest, TheBoardsKeepTheBestFiveAndATieGoesBehind) {
  Launch();
  SaltFishManager& rules = Bargaining();
  rules.UseGameCount();
  const int id = rules.GetGood().good.Id;
  // The totals are 500, 600, 110, 120, 130 and 990, which tells the bills apart. By unit price,
  // the second 110 ties with the first, goes behind it as sixth and drops off. By total, its 990
  // leads and the earlier 110 falls out.
  for (const auto& [price, count] : {std::pair{250, 2}, {200, 3}, {110, 1}, {120, 1}, {130, 1}, {110, 9}}) {
    rules.AddRecords(id, price, count);
  }
  std::vector<double> byPrice, byTotal;
  for (const auto& row : rules.Data().UnitPriceRank) byPrice.push_back(row->Total);
  for (const auto& row : rules.Data().TotalRank) byTotal.push_back(row->Total);
  EXPECT_THAT(byPrice, ElementsAre(500, 600, 130, 120, 110));
  EXPECT_THAT(byTotal, ElementsAre(990, 600, 500, 130, 120));
  // The good keeps one bill that joins the bests of different sales: the unit price of 250 from
  // the first, the count of 9 and the total of 990 from the last.
  EXPECT_EQ(ToJson(rules.Data().RecordList), ToJson(std::vector<SaltFishBill>{{id, 250, 9, 990}}));
}

TEST_F(BargainTest, ALoadSkipsUnknownGoodsAndSecondBills) {
  // No good has the id 7, so its rows are dropped from both lists. Of the two bills for 10101 the
  // first one, with a count of 4, stays.
  options.prefs[PrefKeys::SaltFishDataKey] = R"({"GameCount":1,"TotalRank":[{"Id":7},{"Id":10101}],
      "RecordList":[{"Id":10101,"Count":4},{"Id":7},{"Id":10101,"Count":9}]})";
  Launch();
  EXPECT_EQ(Bargaining().Data().TotalRank.size(), 1u);
  ASSERT_EQ(Bargaining().Data().RecordList.size(), 1u);
  EXPECT_EQ(Bargaining().Data().RecordList[0].Count, 4);
}

}  // namespace
}  // namespace market
