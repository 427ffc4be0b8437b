/*
 * Serves customers at the open checkstand, one at a time. ServeCustomer scans the basket, takes
 * the payment and confirms it, in that order, because the keypad or till opens only once the
 * payment is tapped. Amounts are read from the screen's texts and turned into whole cents, so sums
 * and change come out exact.
 */
#include "play/Cashier.h"

#include "checkout/ShowCash.h"
#include "engine/core/Strings.h"

namespace market::Cashier {
namespace {

const std::string kContent = "Panel_Checkstand/Content/";
const std::string kPay = kContent + "CustomerPay";
const std::string kKeypad = kPay + "/CreditCardPay/PosMachine/";
const std::string kTill = kPay + "/CashPay/Image_Bg/";
const std::string kGoods = kContent + "Counter/BeSettledList*/BuyGoodItem";

// The number in a text such as "6.83元".
std::string NumberIn(std::string text) {
  // Drops everything but digits and points, byte by byte, which removes Chinese characters whole:
  // "6.83元" becomes "6.83".
  std::erase_if(text, [](char c) { return (c < '0' || c > '9') && c != '.'; });
  return text;
}

Cents AmountAt(const Harness& game, const std::string& path) { return ParseCents(NumberIn(game.TextOf(path))).value(); }

}  // namespace

void OpenCheckstand(Harness& game) {
  game.TapWhenReady("Panel_Shop/*Button_Checkstand");
  game.WaitFor("Panel_Checkstand");
  game.Wait(0.1);
  if (game.Sees("Panel_OneKeySettle")) {
    game.TapWhenReady("Panel_OneKeySettle/Content/Button_Close");
    game.WaitForGone("Panel_OneKeySettle");
  }
}

void CloseCheckstand(Harness& game) {
  game.TapWhenReady(kContent + "Button_CheckstandClose");
  game.WaitForGone("Panel_Checkstand");
}

int QueueLength(const Harness& game) {
  return Parse<int>(NumberIn(game.TextOf(kContent + "Display/Text_CustomerCount"))).value();
}

Cents Bill(const Harness& game) { return AmountAt(game, kContent + "Display/Text_TotalPrice"); }

std::vector<Seen> Goods() { return Screen::All(kGoods); }

Cents ScanBasket(Harness& game) {
  game.WaitFor(kGoods);
  // The list is taken once, before the first tap, so goods that leave the counter do not disturb
  // the loop.
  for (const Seen& good : Goods()) game.Tap(good);
  return Bill(game);
}

void TakePayment(Harness& game) {
  for (const char* offer :
       {"CreditCardPay/Button_CreditCard", "CashPay/Button_Cash", "PhonePay/Button_Phone", "WatchPay/Button_Watch"}) {
    if (!game.Sees(kPay + "/" + offer)) continue;
    game.Tap(kPay + "/" + offer);
    // A customer pays in one way, so the first offer seen is the only one tapped.
    break;
  }
  if (game.Sees(kPay + "/CreditCardPay")) game.Wait(0.5);
  if (game.Sees(kPay + "/CashPay")) game.WaitForGone(kPay + "/CashPay/Image_Mask");
}

void TypeAmount(Harness& game, std::string_view amount) {
  for (const char key : amount) game.Tap(kKeypad + "Button_Pos" + (key == '.' ? "Dot" : std::string(1, key)));
}

void PickChange(Harness& game, Cents change) {
  // Goes from the highest key down and takes each piece as often as it fits, so the change reaches
  // exactly zero.
  for (int key = std::ssize(kDenominations) - 1; key >= 0; --key) {
    for (; change >= kDenominations[key]; change -= kDenominations[key])
      game.Tap(Format("{0}Button_Pos{1}", kTill, key));
  }
}

void ConfirmPayment(Harness& game) {
  if (game.Sees(kPay + "/CreditCardPay")) {
    TypeAmount(game, CentsText(Bill(game)));
    game.Tap(kKeypad + "Button_PosOK");
  } else if (game.Sees(kPay + "/CashPay")) {
    // Only what is still owed is picked: with 5.00 to give back and 2.00 already laid out, that is
    // 3.00.
    PickChange(game, AmountAt(game, kTill + "Text_Reback") - AmountAt(game, kTill + "Text_CurReback"));
    game.Tap(kTill + "Button_OK");
  }
}

Cents ServeCustomer(Harness& game) {
  const Cents bill = ScanBasket(game);
  TakePayment(game);
  ConfirmPayment(game);
  // The next customer's basket must not be scanned while this payment is still on the screen.
  game.WaitForGone(kPay);
  return bill;
}

Cents ServeQueue(Harness& game) {
  Cents takings = 0;
  while (QueueLength(game) > 0) takings += ServeCustomer(game);
  // The queue is read again after each customer, so those who join meanwhile are served and
  // counted too. An empty queue gives 0.
  return takings;
}

}  // namespace market::Cashier
