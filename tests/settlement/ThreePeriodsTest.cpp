// The game's main road, by taps alone: order, fill the shelves, open, serve, settle, and round again.
#include <set>

#include "framework/events/EventManager.h"
#include "framework/save/SavedRecords.h"
#include "framework/util/Util.h"
#include "model/flow/GameDate.h"
#include "play/Cashier.h"
#include "play/FloorSteps.h"
#include "play/StockSteps.h"
#include "settlement/SettlementTest.h"

namespace market {
namespace {

using testing::SizeIs;

// Sums are kept in whole cents, so three periods of bills add up exactly. The shop is stocked once
// and then trades in each period; Serve hands its bill to Trade, whose total is held against the
// statement, the events and the saved money.
class ThreePeriods : public SettlementTest {
 protected:
  // One box of each good that customers ask for. Answers what that costs.
  Cents StockTheShop() {
    std::vector<StockSteps::Boxes> order;
    Cents cost = 0;
    for (const Good* good : GoodManager::Instance().GetUnlockGoods()) {
      order.push_back({good->Goods_Name});
      // Converted before multiplying, so any rounding is per piece: 12 pieces at 1.25 are 125
      // times 12, or 1500 cents.
      cost += ToCents(good->Goods_Cost) * good->Goods_ChestNum;
    }
    EXPECT_TRUE(StockSteps::OrderBoxes(*game, order));
    StockSteps::WaitForDeliveries(*game);
    for (const auto& boxes : order) EXPECT_TRUE(StockSteps::PutOnShelf(*game, boxes.good));
    return cost;
  }

  // From the opening of the doors until they are shut. Answers the sum of the bills.
  Cents Trade() {
    FloorSteps::Replenish(*game);
    game->TapWhenReady("Panel_Main/*/Button_Open");
    game->Wait(3);
    Cashier::OpenCheckstand(*game);
    Cents bills = 0;
    const auto queueing = [&] { return Cashier::QueueLength(*game) > 0; };
    // The wait ends on a queue or on the settle button, and queueing() is asked again so that the
    // trade stops only with nobody in line. If neither comes within 200 seconds, the loop ends
    // too.
    while (game->WaitUntil([&] { return queueing() || game->Sees(kSettleButton); }, 200) && queueing())
      bills += Serve();
    game->TapWhenReady(kSettleButton);
    return bills;
  }

  // The first customer of each kind of payment that can go wrong is given a wrong answer first.
  Cents Serve() {
    const Cents bill = Cashier::ScanBasket(*game);
    const std::string payment = game->Look(kPay + "/*Pay").node->Name();
    Cashier::TakePayment(*game);
    // The node's name stands for the kind of payment. The set lasts for the whole test, so insert
    // reports a kind as new once in the three periods.
    if (payments.insert(payment).second) AnswerWrongly(payment, bill);
    Cashier::ConfirmPayment(*game);
    game->WaitForGone(kPay);
    return bill;
  }

  // Takes its own entry back after the refusal, since Serve goes on to confirm the right amount.
  // Other kinds of payment fall through untouched.
  void AnswerWrongly(const std::string& payment, Cents bill) {
    if (payment == "CreditCardPay") {
      const std::string typed = CentsText(bill + 1);
      Cashier::TypeAmount(*game, typed);
      ExpectRefusal("/*/Button_PosOK");
      // One deletion for each character typed, the decimal point included: five taps for "12.35".
      for (size_t key = 0; key < typed.size(); ++key) game->Tap(kPay + "/*/Button_PosDel");
    } else if (payment == "CashPay") {
      Cashier::PickChange(*game, kTooMuchChange);
      ExpectRefusal("/*/Button_OK");
      game->Tap(kPay + "/*/Button_Revocation");
    }
  }

  void ExpectRefusal(const char* button) {
    game->Tap(kPay + button);
    EXPECT_TRUE(game->WaitUntil([&] { return game->SeesText("结算金额不正确", "System"); }, 2));
  }

  static constexpr char kSettleButton[] = "Panel_Main/*/Button_Settle";
  static constexpr Cents kTooMuchChange = 5000;
  const std::string kPay = "Panel_Checkstand/Content/CustomerPay";
  std::set<std::string> payments;
};

TEST_F(ThreePeriods, TheMoneySavedEqualsTheBillsToTheCent) {
  Owner listener;
  std::vector<std::string> reported, expected;
  EventManager& bus = EventManager::Instance();
  bus.AddEventListener(Events::chapter_start, &listener, [&](int at) { reported.push_back(Format("start {0}", at)); });
  bus.AddEventListener(Events::chapter_end, &listener,
                       [&](double income, int, double) { reported.push_back("end " + CentsText(ToCents(income))); });

  Cents money = ToCents(Player().Money);
  money -= StockTheShop();
  for (int period = 1; period <= 3; ++period) {
    const Cents bills = Trade();
    money += bills;
    EXPECT_GT(bills, 0);
    // The events are compared as one list, so a missing, repeated or misplaced one fails the test.
    expected.insert(expected.end(), {Format("start {0}", period), "end " + CentsText(bills)});

    SettlementSteps::ReadStatement(*game);
    EXPECT_EQ(TextOf("Text_Income"), "+" + Util::FormatNumber(ToYuan(bills), 2));
    EXPECT_EQ(TextOf("Text_Balance"), Util::FormatNumber(ToYuan(money), 2));
    SettlementSteps::GetThrough(*game);
    EXPECT_EQ(ToCents(LoadRecord<PlayerData>(PrefKeys::PlayerDataCacheKey)->Money), money) << "period " << period;
  }
  EXPECT_THAT(payments, SizeIs(4));
  EXPECT_EQ(reported, expected);

  Relaunch();
  EXPECT_EQ(ToCents(Player().Money), money);
  // Three periods settled leave the date at the fourth.
  EXPECT_EQ(LoadRecord<GameDate>(PrefKeys::GameDateKey)->Number(), 4);
}

}  // namespace
}  // namespace market
