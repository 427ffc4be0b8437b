/*
 * Serves customers over three periods, makes a mistake with each card or cash payer, and checks
 * that the saved money has grown by exactly the sum of the bills. The bills are added up in cents
 * from what ScanBasket answers, apart from the game's own account, and compared after a relaunch.
 */
#include <set>

#include "model/customers/CustomerManager.h"
#include "model/player/PlayerDataManager.h"
#include "play/Cashier.h"
#include "play/FloorSteps.h"
#include "play/GameTest.h"
#include "play/SettlementSteps.h"
#include "play/StockSteps.h"

namespace market {
namespace {

using ThreePeriods = GameTest;

TEST_F(ThreePeriods, TheMoneySavedEqualsTheBillsToTheCent) {
  Launch();
  ASSERT_TRUE(StockSteps::OrderBoxes(*game, {{"苹果", 3}}));
  StockSteps::WaitForDeliveries(*game);
  ASSERT_TRUE(StockSteps::PutOnShelf(*game));
  // Read after the order is paid, so that the cost of the goods stays out of the sum.
  const double moneyAtStart = PlayerDataManager::Instance().Data().Money;

  Cents bills = 0;
  std::set<std::string> payments;
  const auto serveAfterAMistake = [&] {
    bills += Cashier::ScanBasket(*game);
    const std::string payment = game->Look("Panel_Checkstand/Content/CustomerPay/*Pay").node->Name();
    payments.insert(payment);
    Cashier::TakePayment(*game);
    // An entry of 0 by card, or 10000 cents of change that are then taken back, must leave no
    // trace in the money. Other payers go straight on to the confirmation.
    if (payment == "CreditCardPay") {
      Cashier::TypeAmount(*game, "0");
      game->Tap("*/Button_PosOK");
    } else if (payment == "CashPay") {
      Cashier::PickChange(*game, 10000);
      game->Tap("*/CashPay/*/Button_OK");
      game->Tap("*/Button_Revocation");
    }
    Cashier::ConfirmPayment(*game);
    game->WaitForGone("Panel_Checkstand/Content/CustomerPay");
  };

  const std::string settle = "Panel_Main/*/Button_Settle";
  for (int period = 0; period < 3; ++period) {
    // Left to chance, the rarest means of payment might not turn up.
    int turn = 0;
    for (const CustomerPtr& customer : CustomerManager::Instance().InShopList()) {
      // Deals the kinds out in turn, starting again at the first after the last.
      customer->PayType = static_cast<CustomerPayType>(turn++ % static_cast<int>(CustomerPayType::Max));
    }
    FloorSteps::Replenish(*game, 12);
    game->TapWhenReady("Panel_Main/*/Button_Open");
    Cashier::OpenCheckstand(*game);
    // The wait also ends when the settle button shows, so that is looked at again before anyone is
    // served.
    while (game->WaitUntil([&] { return Cashier::QueueLength(*game) > 0 || game->Sees(settle); }, 200) &&
           !game->Sees(settle)) {
      serveAfterAMistake();
    }
    game->TapWhenReady(settle);
    SettlementSteps::GetThrough(*game);
  }

  // Starts the game anew, so that the money checked below is what was saved.
  Relaunch();
  EXPECT_THAT(payments, testing::SizeIs(4));
  EXPECT_EQ(ToCents(PlayerDataManager::Instance().Data().Money - moneyAtStart), bills);
}

}  // namespace
}  // namespace market
