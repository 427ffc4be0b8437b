/*
 * Connects the payment mini-games with the checkstand: ShowPay opens one, its answers are compared
 * with the bill, and its end is passed on before everything is hidden.
 */
#include "checkout/CustomerPay.h"

#include "checkout/CashPay.h"
#include "checkout/CreditCardPay.h"
#include "checkout/DevicePay.h"
#include "tutorial/GuideManager.h"

namespace market {

void CustomerPay::InitUI() {
  // The order must follow the values of CustomerPayType, because ShowPay uses the type as the
  // index.
  _games = {&InitView<CreditCardPay>("CreditCardPay"), &InitView<CashPay>("CashPay"), &InitView<PhonePay>("PhonePay"),
            &InitView<WatchPay>("WatchPay")};
  for (PayGame* game : _games) {
    game->OnClickOK = Guard(&CustomerPay::JudgePayResult);
    game->OnFinishPay = Guard(&CustomerPay::FinishPay);
  }
  SetActive(false);
}

void CustomerPay::ShowPay(CustomerPayType payType, Cents payment, Cents price) {
  _payValue = price;
  _paySuccess = false;
  _openGame = _games.at(static_cast<size_t>(payType));
  SetActive(true);
  _openGame->Show(payment, price);
  if (payType == CustomerPayType::CreditCard) Guides().TriggerGuide(GuideIds::kCardTalk);
  if (payType == CustomerPayType::Cash) Guides().TriggerGuide(GuideIds::kTakeCash);
}

// _openGame is cleared before Hide, so the nested call finds null and does not hide the game
// again.
void CustomerPay::HidePay() {
  // Hiding a game that is in its pay animation comes back here through FinishPay.
  if (PayGame* game = std::exchange(_openGame, nullptr)) game->Hide();
  SetActive(false);
}

void CustomerPay::JudgePayResult(Cents price, const Action& done) {
  if (price != _payValue) return ShowTip("结算金额不正确");
  // A repeated right answer must not book the sale twice. Wrong answers leave the flag alone, so
  // the player can try again.
  if (std::exchange(_paySuccess, true)) return;
  Invoke(OnCompletePay);
  ShowTip("结算成功");
  Raise(Events::HighLightClick);
  Invoke(done);
}

void CustomerPay::FinishPay() {
  Invoke(OnFinishPay);
  HidePay();
}

}  // namespace market
