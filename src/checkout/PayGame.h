// What the four payment mini-games share: each reports an amount, and reports the end of the payment exactly once.
#pragma once

#include "checkout/Cents.h"
#include "framework/ui/UIBase.h"

namespace market {

class PayGame : public UIBase {
 public:
  // Judges an amount; for the first right one it runs `payAnimation`, which may be empty.
  std::function<void(Cents amount, Action payAnimation)> OnClickOK;
  Action OnFinishPay;

  // `payment` is what the customer hands over, which matters only for cash.
  void Show(Cents payment, Cents totalPrice);
  // Forgets the entry. A pay animation under way is completed at once, so its end is still reported.
  void Hide();

 protected:
  // `autoPayFeature` is the assistant feature that skips this game.
  explicit PayGame(int autoPayFeature) : _autoPayFeature(autoPayFeature) {}

  virtual void OnShow() = 0;
  virtual void OnHide() {}
  // Starts the sound and first pose of the pay animation, and gives the rest.
  virtual Tween PayAni() = 0;
  virtual void OnPayAniOver() { Invoke(OnFinishPay); }

  // Pays and ends the payment if the assistant does that.
  bool TryAutoPay();
  void Answer(Cents amount);
  // As above, and `shaken` shakes if the amount is wrong.
  void Answer(Cents amount, Node& shaken);
  // A terminal, a phone and a watch each have two looks: before the payment and after it.
  static void ShowPaid(const Node& device, bool paid);

  Cents _payment = 0, _totalPrice = 0;

 private:
  int _autoPayFeature;
  Job _sequence, _shake;
};

}  // namespace market
