/*
 * Carries an amount from a payment mini-game to OnClickOK, together with a pay animation that
 * reports the payment's end when it is over. Auto pay hands in the total without an animation and
 * reports the end itself.
 */
#include "checkout/PayGame.h"

#include "model/shop/ShopManager.h"

namespace market {

void PayGame::Show(Cents payment, Cents totalPrice) {
  _payment = payment;
  _totalPrice = totalPrice;
  SetActive(true);
  OnShow();
}

void PayGame::Hide() {
  _shake.Finish();
  _sequence.Finish();
  OnHide();
  SetActive(false);
}

bool PayGame::TryAutoPay() {
  // A pay animation under way will report the end already, so auto pay must not.
  if (_sequence.Running() || !ShopManager::Instance().GetAIUseState(_autoPayFeature)) return false;
  Invoke(OnClickOK, _totalPrice, Action());
  Invoke(OnFinishPay);
  return true;
}

void PayGame::Answer(Cents amount) {
  Invoke(OnClickOK, amount, [this] { _sequence = Play(PayAni().Then([this] { OnPayAniOver(); })); });
}

void PayGame::Answer(Cents amount, Node& shaken) {
  _shake.Finish();
  if (amount != _totalPrice) _shake = Play(Shake(shaken, {12, 0}, 0.35f));
  Answer(amount);
}

void PayGame::ShowPaid(const Node& device, bool paid) {
  device.Find("Image_0").SetActive(!paid);
  device.Find("Image_1").SetActive(paid);
}

}  // namespace market
