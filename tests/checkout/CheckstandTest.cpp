/*
 * Serves customers at the checkstand by tapping as a player would, and checks that each sale is
 * booked once and to the cent. Enqueue puts customers with known prices straight into the queue,
 * Cashier scans and takes payment, and Takings compares the player's money with that at the start.
 * The tests cover the card keypad, the till, the paying assistants, the hired cashier and the
 * offer to settle the queue at once. The last group breaks a sale off at each of its stages and
 * expects the same sum in the end.
 */
#include "checkout/PosMachine.h"
#include "engine/text/Text.h"
#include "framework/audio/MusicManager.h"
#include "framework/ui/UIManager.h"
#include "model/config/JsonManager.h"
#include "model/customers/CustomerManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/shop/ShopManager.h"
#include "play/Cashier.h"
#include "play/GameTest.h"
#include "play/TutorialPlayer.h"
#include "shopfloor/hud/Panel_Main.h"
#include "tutorial/GuideManager.h"

namespace market {
namespace {

using enum CustomerPayType;
using testing::IsEmpty;
using testing::SizeIs;

const std::string kContent = "Panel_Checkstand/Content/";
const std::string kPay = kContent + "CustomerPay";
const std::string kKeypad = kPay + "/CreditCardPay/PosMachine/";
const std::string kTill = kPay + "/CashPay/Image_Bg/";
const std::string kOffer = "Panel_OneKeySettle/Content/";
// The test of the assistants pairs these by index with its list of features, and the test of the
// taps queues its customers in this order, so all three have to change together.
constexpr CustomerPayType kPayTypes[] = {CreditCard, CustomerPayType::Cash, Phone, Watch};

class Checkstand : public GameTest {
 protected:
  Checkstand() {
    Launch();
    _moneyAtStart = Player().Money;
  }

  static std::vector<CustomerPtr>& Queue() { return CustomerManager::Instance().SettledList(); }

  // The goods are drawn at random, since only their prices matter here. The customer goes directly
  // into the queue, so the event has to be raised by hand for the screens to notice. A payment is
  // given where the test depends on the money handed over.
  static void Enqueue(CustomerPayType payType, const std::vector<double>& prices, double payment = -1) {
    auto customer = std::make_shared<CustomerData>(
        CustomerData{.State = CustomerState::BeSettle, .PayType = payType, .Payment = payment, .BuyList = {}});
    for (const double price : prices) customer->BuyList.push_back({JsonManager::Instance().RandomGood().Id, price});
    Queue().push_back(customer);
    Raise(Events::UpdateCustomerCount);
  }

  // Opens the checkstand and brings its first customer to where the player must answer.
  void StartPayment() {
    Cashier::OpenCheckstand(*game);
    Cashier::ScanBasket(*game);
    Cashier::TakePayment(*game);
  }

  // Rounding the difference to cents removes the noise of adding prices as doubles. The starting
  // sum lives in the test, so this still works after a relaunch.
  Cents Takings() const { return ToCents(Player().Money - _moneyAtStart); }
  bool Toast(std::string_view words) const { return game->SeesText(words, "System"); }
  static size_t FiguresAtCounter() { return Screen::All(kContent + "Customers/NPC_*/Role").size(); }
  static size_t PiecesOnPiles() { return Screen::All(kTill + "ShowCash/*/Image_Cash").size(); }

 private:
  double _moneyAtStart = 0;
};

TEST_F(Checkstand, AllFourPaymentsAreBookedAndSavedToTheCent) {
  Cashier::OpenCheckstand(*game);
  EXPECT_EQ(game->TextOf(kContent + "Display/Text_CustomerCount"), "当前排队0人");

  Enqueue(CreditCard, {0.29, 6.54});
  Enqueue(CustomerPayType::Cash, {13.34}, 200);
  Enqueue(Phone, {0.125, 0.125});  // each good is rounded by itself
  Enqueue(Watch, {1234.56});
  Enqueue(CustomerPayType::Cash, {4.5});     // pays exactly
  Enqueue(CustomerPayType::Cash, {4.5}, 4);  // cannot cover the bill
  // The two goods at 0.125 come to 13 cents each and so to 26, where rounding their sum of 0.25
  // would give 25. A customer who hands over too little is still booked with the full bill.
  for (const Cents bill : {683, 1334, 26, 123456, 450, 450}) EXPECT_EQ(Cashier::ServeCustomer(*game), bill);
  EXPECT_EQ(Cashier::QueueLength(*game), 0);

  // Whatever was not saved is lost here, so both the money and the emptied queue are read from
  // storage.
  Relaunch();
  EXPECT_EQ(Takings(), 683 + 1334 + 26 + 123456 + 450 + 450);
  EXPECT_THAT(Queue(), IsEmpty());
}

TEST_F(Checkstand, BasketsLieInTwoRowsWhereEveryGoodStaysPutAndTappable) {
  // The biggest basket that any level allows, so that a change in the table is tested without a
  // change here.
  int largest = 0;
  for (const Level& level : JsonManager::Instance().Rows<Level>()) {
    largest = std::max(largest, level.Level_CustomerGoodCount);
  }
  Cashier::OpenCheckstand(*game);
  // The second number is the size of the front row: three goods at least, or half of the basket
  // rounded down. Of 7 goods 3 lie in front and 4 behind; of 9, 4 and 5.
  for (const auto& [goods, front] : {std::pair{3, 3}, {4, 3}, {7, 3}, {9, 4}, {largest, largest / 2}}) {
    SCOPED_TRACE(goods);
    Enqueue(Phone, std::vector(goods, 999.99));
    game->Wait(1);
    EXPECT_THAT(Screen::All(kContent + "Counter/BeSettledList1/BuyGoodItem"), SizeIs(front));

    // Right to left, so that each scanned good slides over the next; and each place twice.
    const std::vector<Seen> laidOut = Cashier::Goods();
    ASSERT_THAT(laidOut, SizeIs(goods));
    for (int scanned = 1; scanned <= goods; ++scanned) {
      // The places are those from before the first scan, so a basket that closed its gaps would be
      // tapped in the wrong spot and the count would fall behind.
      const Rect& place = laidOut[goods - scanned].rect;
      EXPECT_GE(std::min(place.Width(), place.Height()), 72);
      game->TapAt(place.Center());
      // A second tap where a good has just been taken must not count another one. It is left out
      // after the last good, when the basket is complete.
      if (scanned < goods) game->TapAt(place.Center());
      EXPECT_EQ(game->TextOf(kContent + "Display/Text_TotalCount"), Format("{0}件", scanned));
    }
    EXPECT_THAT(Overflowing(), IsEmpty());
    Cashier::TakePayment(*game);
    game->WaitForGone(kPay);
  }
}

TEST_F(Checkstand, AWrongCardAmountCanBeCorrected) {
  // Two equal bills, so that a sum left over from the first customer would look right for the
  // second.
  Enqueue(CreditCard, {6.83});
  Enqueue(CreditCard, {6.83});
  StartPayment();
  // The picture on the OK key is lit only while the typed sum matches the bill.
  const auto ready = [&] { return game->Sees(kKeypad + "Button_PosOK/Image_1"); };
  const auto erase = [&](int keys) {
    while (keys-- > 0) game->Tap(kKeypad + "Button_PosDel");
  };

  // Neither nothing nor nonsense is an answer.
  game->Tap(kKeypad + "Button_PosOK");
  Cashier::TypeAmount(*game, "6..");
  game->Tap(kKeypad + "Button_PosOK");
  game->Wait(0.6);
  EXPECT_FALSE(Toast("结算"));
  // More taps than there are characters: erasing stops at "0".
  erase(4);
  EXPECT_EQ(game->TextOf(kKeypad + "Text_PosMoney"), "0");

  Cashier::TypeAmount(*game, "6.8");
  EXPECT_FALSE(ready());
  game->Tap(kKeypad + "Button_PosOK");
  game->Wait(0.6);
  EXPECT_TRUE(Toast("结算金额不正确"));
  EXPECT_EQ(Takings(), 0);

  // The refused 6.8 is still there, so this makes 6.83 and one further digit, which does not
  // count.
  Cashier::TypeAmount(*game, "39");
  EXPECT_TRUE(ready());
  game->Tap(kKeypad + "Button_PosOK");
  // The second tap comes while the payment is closing and must not book the sale again, as the sum
  // of 683 shows.
  game->Tap(kKeypad + "Button_PosOK");
  game->WaitForGone(kPay);
  EXPECT_EQ(Takings(), 683);

  Cashier::ScanBasket(*game);
  Cashier::TakePayment(*game);
  EXPECT_EQ(game->TextOf(kKeypad + "Text_PosMoney"), "0");
  EXPECT_FALSE(ready());
}

TEST_F(Checkstand, WrongChangeCanBeTakenBackEvenInFlight) {
  Enqueue(CustomerPayType::Cash, {6.83}, 7.93);
  StartPayment();
  EXPECT_EQ(game->TextOf(kTill + "Text_Income"), "7.93元");
  EXPECT_EQ(game->TextOf(kTill + "Text_Reback"), "1.10元");
  // With nothing laid out yet, taking back does nothing.
  game->Tap(kTill + "Button_Revocation");

  Cashier::PickChange(*game, 50);
  Cashier::PickChange(*game, 500);
  // Tapped right after the five yuan were picked, while they may still be on their way. It takes
  // back the last piece and leaves the 0.50, which is short of the 1.10 due.
  game->Tap(kTill + "Button_Revocation");
  game->Tap(kTill + "Button_OK");
  game->Wait(1);
  EXPECT_TRUE(Toast("结算金额不正确"));
  EXPECT_EQ(game->TextOf(kTill + "Text_CurReback"), "0.50");
  EXPECT_EQ(PiecesOnPiles(), 1);
  EXPECT_TRUE(game->Sees(kTill + "ShowCash/PennyContent/Image_Cash"));
  EXPECT_EQ(Takings(), 0);

  // The refused change stays on the piles, so 0.60 more completes the 1.10.
  Cashier::PickChange(*game, 60);
  EXPECT_TRUE(game->Sees(kTill + "Button_OK/Image_1"));
  game->Tap(kTill + "Button_OK");
  game->Wait(0.5);
  EXPECT_EQ(FiguresAtCounter(), 1) << "the customer is back in view when the till has shut";
  EXPECT_EQ(Takings(), 683);
}

TEST_F(Checkstand, TheNextTillOpensEmptyWhateverWasLeftInTheLast) {
  Enqueue(CustomerPayType::Cash, {1}, 100);
  StartPayment();
  // Leaves the till as untidy as possible: a tall pile, three coins taken back and a note just
  // picked when the checkstand closes.
  for (int coin = 0; coin < 131; ++coin) Cashier::PickChange(*game, 1);
  for (int coin = 0; coin < 3; ++coin) game->Tap(kTill + "Button_Revocation");
  Cashier::PickChange(*game, 500);
  Cashier::CloseCheckstand(*game);

  // The customer has not paid and is still first in the queue, so this opens the till for the same
  // bill.
  StartPayment();
  EXPECT_EQ(PiecesOnPiles(), 0);
  EXPECT_EQ(game->TextOf(kTill + "Text_CurReback"), "0.00");
  EXPECT_FALSE(game->Sees(kTill + "Button_Revocation/Image_Revocation"));
}

TEST_F(Checkstand, EachAssistantPaysItsOwnKindAtOneTap) {
  const int features[] = {AIFeature::AutoPay_CreditCard, AIFeature::AutoPay_Cash, AIFeature::AutoPay_Phone,
                          AIFeature::AutoPay_Watch};
  Cashier::OpenCheckstand(*game);
  for (int i = 0; i < 4; ++i) {
    // The assistant is switched off again at the end of the round, so each kind of payment is met
    // by its own assistant alone. Each sale adds 250 cents, and the payment panel does not appear.
    ShopManager::Instance().OpenAI(features[i]);
    Enqueue(kPayTypes[i], {2.5}, 10);
    Cashier::ScanBasket(*game);
    Cashier::TakePayment(*game);
    EXPECT_FALSE(game->Sees(kPay));
    EXPECT_EQ(Takings(), 250 * (i + 1));
    ShopManager::Instance().UseAI(features[i], false);
  }
}

TEST_F(Checkstand, AHiredCashierLeavesTheCustomerAtTheCounterAloneUntilThePlayerGoes) {
  Enqueue(Phone, {1});
  Enqueue(Phone, {2});
  Cashier::OpenCheckstand(*game);
  EXPECT_TRUE(CustomerManager::Instance().CompleteACustomerSettle());
  // The one customer left stands at the counter and belongs to the player, so there is nobody for
  // the cashier to settle.
  EXPECT_FALSE(CustomerManager::Instance().CompleteACustomerSettle());
  EXPECT_EQ(Cashier::QueueLength(*game), 1);

  Cashier::CloseCheckstand(*game);
  EXPECT_TRUE(CustomerManager::Instance().CompleteACustomerSettle());

  Enqueue(Phone, {4});
  Cashier::OpenCheckstand(*game);
  // Being at the counter is not carried over a relaunch, so the cashier may take this customer.
  // Together the three bills make 7 yuan.
  Relaunch();
  EXPECT_TRUE(CustomerManager::Instance().CompleteACustomerSettle());
  EXPECT_EQ(Takings(), 700);
}

TEST_F(Checkstand, ALongQueueBringsTheOfferToSettleAtOnce) {
  const auto offered = [&] {
    // Without an offer the same button opens the checkstand, which has to be closed before the
    // next try.
    if (game->Sees("Panel_Checkstand")) Cashier::CloseCheckstand(*game);
    game->TapWhenReady("Panel_Shop/*Button_Checkstand");
    game->Wait(0.5);
    return game->Sees("Panel_OneKeySettle");
  };
  // Four customers are not enough; the fifth brings the offer.
  for (int i = 0; i < 4; ++i) Enqueue(Watch, {1.01});
  EXPECT_FALSE(offered());

  Enqueue(Watch, {1.01});
  ASSERT_TRUE(offered());
  EXPECT_THAT(Overflowing(), IsEmpty());
  game->Tap(kOffer + "Button_NoPop");
  game->Tap(kOffer + "Button_Close");
  game->WaitForGone("Panel_OneKeySettle");
  EXPECT_EQ(Takings(), 0);
  EXPECT_FALSE(offered());

  // The refusal holds for the day, so a full day has to pass before the offer returns. The queue
  // is saved and still has its five customers, worth 505 cents.
  Relaunch(24 * 60 * 60);
  ASSERT_TRUE(offered());
  game->Tap(kOffer + "Button_GetByAd");
  EXPECT_FALSE(game->Sees("Panel_OneKeySettle"));
  EXPECT_EQ(Cashier::QueueLength(*game), 0);
  EXPECT_EQ(Takings(), 505);
}

TEST_F(Checkstand, TheStandAloneKeypadReportsTheNumberTyped) {
  game->Preview("Assets/Arts/Prefabs/Others/Checkstand/PosMachine");
  // The keypad is looked for among inactive nodes too, since it is not shown until Show is called.
  auto& keypad =
      UIBase::ViewOn<PosMachine>(game->Look("Panel_Preview").node->GetBelow<PosMachine>(Inactive::Include)->node());
  std::vector<float> reported;
  keypad.OnClickOK = [&](float value) { reported.push_back(value); };
  keypad.Show();
  game->Wait(0.6);
  // OK on an untouched keypad reports 0. A lone point is no number, so the second OK reports
  // nothing, and the 5 then turns it into 0.5.
  for (const char* key : {"OK", "Dot", "OK", "5", "OK"}) game->Tap(std::string("Panel_Preview*Button_Pos") + key);
  EXPECT_THAT(reported, testing::ElementsAre(0, 0.5f));
}

TEST_F(Checkstand, EveryChatLineFitsTheBubble) {
  Cashier::OpenCheckstand(*game);
  const Node& bubble = game->Look("Panel_Checkstand/Content").node->Find("Image_CustomerTalk/Bubble");
  const auto fits = [&](const char* path, const std::string& words) {
    // The words are put into the bubble directly, so each name and line of the table is measured
    // without waiting for a customer to say it.
    bubble.Find<Text>(path).SetText(words);
    return !bubble.Find<Text>(path).Overflows();
  };
  for (const CustomerWord& row : JsonManager::Instance().Rows<CustomerWord>()) {
    EXPECT_TRUE(fits("Tag/Text_CustomerName", row.Name)) << row.Name;
    for (const std::string& line : row.WordArr()) EXPECT_TRUE(fits("Text_CustomerTalk", line)) << line;
  }
}

// Every control of the counter, in the order a sale meets it; the wrong answers too.
TEST_F(Checkstand, EveryTapAnswersAtOnceWithMotionAndSound) {
  MusicManager& sounds = MusicManager::Instance();
  // All that a player could see change: places, words, pictures and bars; but the figures and the cat's tail, which
  // move by themselves.
  const auto looks = [] {
    std::vector<std::string> looks;
    for (const Seen& seen : Screen::All("Panel_Checkstand*")) {
      if (seen.path.find("/Customers/") != std::string::npos || seen.SpriteName() == "Shop/CatTail") continue;
      const Rect& rect = seen.rect;
      // One line for each visible node. Two lists differ as soon as a single place, word, picture
      // or bar does.
      looks.push_back(Format("{0} {1} {2} {3} {4} {5} {6} {7}", seen.path, rect.min.x, rect.min.y, rect.max.x,
                             rect.max.y, seen.Text().value_or(""), seen.SpriteName().value_or(""),
                             seen.Fill().value_or(-1)));
    }
    return looks;
  };
  const auto answers = [&](const std::string& path, bool withSound = true) {
    game->Wait(0.4);  // until the last answer has settled
    // Silence first, so that any sound heard afterwards belongs to this tap.
    sounds.StopAllSound();
    const auto before = looks();
    game->Tap(path);
    // The answer must be there two steps after the tap; a slower one counts as none.
    game->Wait(2 * Harness::kStep);
    EXPECT_EQ(!sounds.PlayingSounds().empty(), withSound) << path;
    EXPECT_TRUE(looks() != before) << path << " does not move";
  };

  Enqueue(CreditCard, {1.5, 2});
  Enqueue(CustomerPayType::Cash, {3.5}, 10);
  Enqueue(Phone, {1});
  Enqueue(Watch, {1});
  Cashier::OpenCheckstand(*game);
  for (const CustomerPayType payType : kPayTypes) {
    SCOPED_TRACE(static_cast<int>(payType));
    game->WaitFor(kContent + "Counter/BeSettledList1/BuyGoodItem");
    game->Wait(1);
    for (const Seen& good : Cashier::Goods()) answers(good.path);
    game->WaitFor(kPay + "/*Pay/Button_*");
    answers(Screen::First(kPay + "/*Pay/Button_*")->path);
    game->Wait(1);
    if (payType == CreditCard) {
      // Tries a wrong sum first: "1." is refused and erased with two taps, then 3.5 matches the
      // bill of 1.5 and 2.
      for (const char* key : {"1", "Dot", "OK", "Del", "Del", "3", "Dot", "5", "OK"})
        answers(kKeypad + "Button_Pos" + key);
    } else if (payType == CustomerPayType::Cash) {
      // The till's OK key has no sound of its own: a refusal shakes the sum, the right change rings the till.
      answers(kTill + "Button_Pos7");
      answers(kTill + "Button_OK", false);
      // Takes the wrong piece back and then lays out 6.50 in three pieces, the change from 10 for
      // a bill of 3.5.
      for (const char* key : {"Revocation", "Pos5", "Pos4", "Pos3", "OK"}) answers(kTill + "Button_" + key);
    }
    game->WaitForGone(kPay);
  }
  answers(kContent + "Button_CheckstandClose");
}

using CheckstandTutorial = GameTest;

TEST_F(CheckstandTutorial, BothTrainingSalesAreReported) {
  options.veteran = false;
  Launch();
  Owner listener;
  std::vector<event_tutor> sales;
  // The tutorial reports its other steps through the same event, so just the two sales are kept,
  // in the order they happen.
  EventManager::Instance().AddEventListener(Events::event_guide, &listener, [&](event_tutor step, bool) {
    if (step == event_tutor::tutor_pay || step == event_tutor::tutor_change) sales.push_back(step);
  });
  EXPECT_TRUE(TutorialPlayer::FollowUntil(*game, [] { return !Guides().IsInitialGuide; }));
  EXPECT_THAT(sales, testing::ElementsAre(event_tutor::tutor_pay, event_tutor::tutor_change));
  EXPECT_FALSE(game->Sees("Panel_Checkstand"));
}

// ---- Interruptions

enum class Interruption { Leave, Close, OneKeySettle, Relaunch };
// In the order of a sale, and in step with the list in PlayUntil, which needs one entry for each
// moment. Count is their number and not a moment itself.
enum class Moment { Arriving, HalfScanned, Offered, Opening, Answering, JustPaid, PayAnimation, NextArriving, Count };

class InterruptedCheckstand : public Checkstand,
                              public testing::WithParamInterface<std::tuple<Interruption, CustomerPayType>> {
 protected:
  // Runs the steps up to and including the given moment, so Offered means opened, one good
  // scanned, then the rest of the basket. Card and cash get 0.75 seconds for their panels to open,
  // phone and watch just 0.1.
  void PlayUntil(Moment moment) {
    const std::function<void()> steps[] = {
        [&] { Cashier::OpenCheckstand(*game); },
        [&] { game->TapWhenReady(kContent + "Counter/BeSettledList1/BuyGoodItem"); },
        [&] { Cashier::ScanBasket(*game); },
        [&] { game->Tap(kPay + "/*Pay/Button_*"); },
        [&] { game->Wait(game->Sees(kPay + "/C*Pay") ? 0.75 : 0.1); },
        [&] { Cashier::ConfirmPayment(*game); },
        [&] { game->Wait(0.45); },
        [&] { game->WaitForGone(kPay); },
    };
    for (int step = 0; step <= static_cast<int>(moment); ++step) steps[step]();
  }

  // Afterwards the checkstand is open again in each case, ready for the next customer. Leaving
  // does nothing at a moment when its button takes no tap; the sale then simply goes on.
  void Interrupt(Interruption interruption) {
    switch (interruption) {
      case Interruption::Leave:  // by the player's own button, wherever it still takes a tap
        if (!game->CanTap(kContent + "Button_CheckstandClose")) return;
        game->Tap(kContent + "Button_CheckstandClose");
        game->WaitForGone("Panel_Checkstand");
        return Cashier::OpenCheckstand(*game);
      case Interruption::Close:  // as the end of the day does: the close button is dead once the sale is booked
        UI().GetPanel<Panel_Main>()->CloseCheckstand();
        return Cashier::OpenCheckstand(*game);
      case Interruption::OneKeySettle: return game->Tap("Panel_Main/*Button_OneKeySettle");
      case Interruption::Relaunch: return Cashier::OpenCheckstand(Relaunch());
    }
  }
};

TEST_P(InterruptedCheckstand, BooksEveryCustomerExactlyOnce) {
  const auto [interruption, payType] = GetParam();
  for (int moment = 0; moment < static_cast<int>(Moment::Count); ++moment) {
    SCOPED_TRACE(Format("moment {0}", moment));
    const Cents before = Takings();
    Enqueue(payType, {1.11, 2.22}, 10);
    Enqueue(payType, {40}, 50);
    PlayUntil(static_cast<Moment>(moment));
    Interrupt(interruption);
    // Arrives after the interruption, so there is a customer left to serve even where the two
    // before have been settled.
    Enqueue(Phone, {500});

    // Nothing that was under way may send this customer off or open a payment.
    game->Wait(2);
    // The customer now in front must be untouched: one figure, the whole basket unscanned, nothing
    // on the bill and no payment open.
    EXPECT_EQ(FiguresAtCounter(), 1);
    EXPECT_EQ(Cashier::Goods().size(), Queue().front()->BuyList.size());
    EXPECT_EQ(Cashier::Bill(*game), 0);
    EXPECT_FALSE(game->Sees(kPay));

    Cashier::ServeQueue(*game);
    // The three bills are 3.33, 40 and 500 yuan. The sum is the same whether the first two were
    // booked before, by or after the interruption, and a sale lost or booked twice would change
    // it.
    EXPECT_EQ(Takings() - before, 333 + 4000 + 50000);
    Cashier::CloseCheckstand(*game);
  }
}

// Four interruptions with four ways to pay give sixteen tests, and each goes through all the
// moments in one game.
INSTANTIATE_TEST_SUITE_P(, InterruptedCheckstand,
                         testing::Combine(testing::Values(Interruption::Leave, Interruption::Close,
                                                          Interruption::OneKeySettle, Interruption::Relaunch),
                                          testing::ValuesIn(kPayTypes)));

}  // namespace
}  // namespace market
