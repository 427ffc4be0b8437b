/*
 * Runs the card payment: a tap on the card slides the keypad up, each change of the entry is
 * compared with the bill, and confirming hands in the typed amount. PayAni then swaps the keypad
 * for the terminal and plays the card and receipt. OnShow, OnHide and the start of PayAni share
 * the work of putting moved parts back.
 */
#include "checkout/CreditCardPay.h"

#include "framework/audio/Sounds.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/widgets/ButtonSelect.h"
#include "model/shop/ShopData.h"
#include "tutorial/GuideManager.h"

namespace market {
namespace {

constexpr Vec2 kKeypadDown{151, -500}, kKeypadUp{151, 554};
constexpr Vec2 kTerminalDown{-280, -200}, kTerminalUp{-112, 359};
constexpr Vec2 kCardDown{323, -237}, kCardUp{193, 168}, kCardInserted{30, 168};
constexpr Vec2 kReceiptIn{-5.3f, -78}, kReceiptOut{-5.3f, -12.6f};
constexpr float kStepTime = 0.35f;

}  // namespace

CreditCardPay::CreditCardPay() : PayGame(AIFeature::AutoPay_CreditCard) {}

void CreditCardPay::InitUI() {
  _cardButton = &Bind("Button_CreditCard", &CreditCardPay::OnClickCreditCardButton);
  _terminal = &Find("CreditCardAni/Image_PayPosMachine");
  _card = &Find("CreditCardAni/Image_PayCreditCard");
  _keypad = &InitView<Keypad>("PosMachine");
  _keypad->Changed.Connect(*this, &CreditCardPay::UpdateDisplay);
  _keypad->Confirmed.Connect(*this, &CreditCardPay::OnClickPosOKButton);

  Guides().RegisterGuide(GuideIds::kTakeCard, _cardButton, _cardButton->Find("CreditCard"));
  Guides().RegisterGuide(GuideIds::kKeypad, Find("Guide"), _keypad->Find("Button_Pos6"));
  Hide();
}

void CreditCardPay::OnShow() {
  _cardButton->SetActive(true);
  _terminal->SetAnchoredPosition(kTerminalDown);
  _card->SetAnchoredPosition(kCardDown);
  UpdateDisplay();
}

void CreditCardPay::OnHide() {
  _opening.Stop();
  // Clear emits Changed, so UpdateDisplay also runs during hiding.
  _keypad->Clear();
  _keypad->node().SetAnchoredPosition(kKeypadDown);
}

void CreditCardPay::OnClickCreditCardButton() {
  Raise(Events::HighLightClick);
  if (!TryAutoPay()) ShowPosMachine();
}

void CreditCardPay::ShowPosMachine() {
  // The tutorial's next steps give the input back.
  if (Guides().IsInitialGuide) UI().SetRaycaster(false);
  _cardButton->SetActive(false);
  _opening = Play(MoveAnchoredTo(_keypad->node(), kKeypadUp, 0.5f).Eased(Ease::OutCubic).Then([] {
    Guides().TriggerGuide(GuideIds::kKeypadTalk);
  }));
}

void CreditCardPay::UpdateDisplay() {
  // An entry that cannot be read gives an empty optional, which equals no bill, so OK stays
  // unselected.
  _keypad->Find<ButtonSelect>("Button_PosOK").SetSelect(ParseCents(_keypad->Entry()) == _totalPrice);
}

void CreditCardPay::OnClickPosOKButton() {
  // An unreadable entry is ignored, while a readable but wrong amount is still passed on to be
  // judged.
  if (const auto amount = ParseCents(_keypad->Entry())) Answer(*amount, _keypad->Find("Text_PosMoney"));
}

Tween CreditCardPay::PayAni() {
  PlaySound(Sounds::kCardPayment);
  // The keypad may still be rising; two tweens must not move it at once.
  _opening.Stop();
  ShowPaid(*_terminal, false);
  Node& receipt = _terminal->Find("Mask/Image_2");
  // The last payment left the receipt sticking out, and OnShow does not reset it.
  receipt.SetPosition(kReceiptIn);
  // Four stages of 0.35 s, 1.4 s in all, as the card rises together with the terminal. The
  // terminal shows the payment once the card is in, before the receipt comes out.
  return Sequence()
      .Append(MoveAnchoredTo(_keypad->node(), kKeypadDown, kStepTime).Eased(Ease::InQuad))
      .Append(MoveAnchoredTo(*_terminal, kTerminalUp, kStepTime))
      .Join(MoveAnchoredTo(*_card, kCardUp, kStepTime))
      .Append(MoveAnchoredTo(*_card, kCardInserted, kStepTime))
      .Call([this] { ShowPaid(*_terminal, true); })
      .Append(MoveTo(receipt, kReceiptOut, kStepTime));
}

}  // namespace market
