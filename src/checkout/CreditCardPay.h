// Paying by card: the player takes the card and types the bill on the terminal's keypad.
#pragma once

#include "checkout/Keypad.h"
#include "checkout/PayGame.h"

namespace market {

class CreditCardPay : public PayGame {
 public:
  CreditCardPay();

  void InitUI() override;

 private:
  void OnShow() override;
  void OnHide() override;
  Tween PayAni() override;

  void OnClickCreditCardButton();
  void OnClickPosOKButton();
  void ShowPosMachine();
  void UpdateDisplay();

  Button* _cardButton = nullptr;
  Keypad* _keypad = nullptr;
  Node *_terminal = nullptr, *_card = nullptr;
  Job _opening;
};

}  // namespace market
