/*
 * Runs the cash payment: a tap on the money fades over to the open till, picks are collected in
 * _inputList, and OK hands in an answer. Sums are computed from _inputList and change at the tap,
 * while the pile in _showCash catches up when the flying piece lands. Code that touches the pile
 * therefore has to settle the flights first. Hiding ends all running jobs and shuts the till for
 * the next customer.
 */
#include "checkout/CashPay.h"

#include "engine/core/Strings.h"
#include "engine/motion/Animator.h"
#include "framework/audio/Sounds.h"
#include "framework/ui/widgets/ButtonSelect.h"
#include "model/shop/ShopData.h"
#include "tutorial/GuideManager.h"

namespace market {
namespace {

constexpr float kFadeTime = 0.35f, kFlightTime = 0.55f;

}  // namespace

REGISTER_COMPONENT(CashPay);

CashPay::CashPay() : PayGame(AIFeature::AutoPay_Cash) {}

void CashPay::InitUI() {
  Button& money = BindSilent("Button_Cash", &CashPay::OnClickCashButton);
  for (int index = 0; index < std::ssize(kDenominations); ++index) {
    Bind(Format("Image_Bg/Button_Pos{0}", index), [this, index] { SelectCash(index); });
    _flyItems[index] = EffectPool(Find(Format("FlyContent/FlyItem{0}", index)));
  }
  Bind("Image_Bg/Button_Revocation", &CashPay::OnClickRevocationButton);
  // The answer is what the shop keeps, not the change. With 10.00 paid on a bill of 6.83, picking
  // 3.17 gives 1000 - 317 = 683, which matches the bill.
  BindSilent("Image_Bg/Button_OK", [this] { Answer(_payment - Picked(), Find("Image_Bg/Text_CurReback")); });
  _showCash = &Find<ShowCash>("Image_Bg/ShowCash");

  Guides().RegisterGuide({GuideIds::kTakeCash}, money);
  Guides().RegisterGuide(GuideIds::kGiveChange, Find("Guide"), Find("Image_Bg/Button_Pos4"));
  Hide();
}

void CashPay::OnShow() {
  SetShown("Button_Cash", true);
  UpdateDisplay();
}

void CashPay::OnHide() {
  _opening.Stop();
  // The member list is emptied before the loop, so nothing a flight does while it ends can disturb
  // the vector being walked.
  for (Job& flight : std::exchange(_flights, {})) flight.Stop();
  for (EffectPool& pieces : _flyItems) {
    pieces.ReleaseAll();
    // Made anew for each customer's change, since some denominations fly only now and then.
    pieces.Shrink(0);
  }
  _showCash->ReleaseAll();
  _inputList.clear();
  SetShown("Image_Mask", false);
  SetTillOpen(false);
}

// ---- The till

void CashPay::OnClickCashButton() {
  PlaySound(Sounds::kOpenTill);
  // The till opens only if TryAutoPay declines. The job is kept so that OnHide can stop a fade in
  // progress.
  if (!TryAutoPay()) _opening = Play(FadeTill(true));
  Raise(Events::HighLightClick);
}

Tween CashPay::PayAni() {
  PlaySound(Sounds::kCashPaid);
  return FadeTill(false);
}

void CashPay::OnPayAniOver() {
  PayGame::OnPayAniOver();
  Raise(Events::HighLightClick);
}

Tween CashPay::FadeTill(bool open) {
  Node& mask = Find("Image_Mask");
  // Zeroed before it is activated, because a fade that was stopped halfway leaves its opacity
  // behind and the mask would flash up.
  mask.SetOpacity(0);
  mask.SetActive(true);
  return Sequence()
      .Append(FadeTo(mask, 1, kFadeTime))
      .Call([this, open] {
        // Runs while the mask is opaque, so the swap is not seen. The money stays hidden in both
        // directions and comes back in OnShow.
        SetShown("Button_Cash", false);
        SetTillOpen(open);
      })
      .Append(FadeTo(mask, 0, kFadeTime))
      .Call([&mask] { mask.SetActive(false); });
}

void CashPay::SetTillOpen(bool open) {
  SetShown("Image_Bg", open);
  // Faded out, not deactivated: a figure that is deactivated stays hidden until its next clip.
  for (const std::string& path : _hiddenByTill) Find(path).SetOpacity(open ? 0 : 1);
}

// ---- The change

void CashPay::SelectCash(int index) {
  constexpr Route kCoin{"In", {80, -377}, {-260, -111}}, kNote{"In", {80, -250}, {-290, -307}};
  _inputList.push_back(index);
  UpdateDisplay();
  Fly(index, IsCoin(index) ? kCoin : kNote, [this, index] { _showCash->AddCash(index); });
}

void CashPay::OnClickRevocationButton() {
  constexpr Route kCoin{"Out", {-260, -91}, {80, -397}}, kNote{"Out", {-290, -307}, {80, -250}};
  if (_inputList.empty()) return;
  const int index = _inputList.back();
  _inputList.pop_back();
  UpdateDisplay();

  // The piece may still be on its way to the pile.
  for (Job& flight : std::exchange(_flights, {})) flight.Finish();
  // The pile learns of a pick through AddCash at the end of its flight, so this must follow the
  // loop above; otherwise the newest piece might not be there to take back.
  _showCash->Revocation();
  Fly(index, IsCoin(index) ? kCoin : kNote);
}

void CashPay::Fly(int index, const Route& route, Action arrived) {
  Node& piece = _flyItems[index].TakeNode();
  piece.BringToFront();
  piece.SetPosition(route.from);
  piece.Find<Animator>("").PlayState(route.clip);
  // Jobs that have landed stay in _flights until a revocation or OnHide empties it.
  _flights.push_back(Play(MoveTo(piece, route.to, kFlightTime).Then([&piece, arrived = std::move(arrived)] {
    piece.SetActive(false);
    Invoke(arrived);
  })));
}

Cents CashPay::Picked() const {
  Cents sum = 0;
  for (const int index : _inputList) sum += kDenominations[index];
  return sum;
}

void CashPay::UpdateDisplay() {
  const Cents due = _payment - _totalPrice;
  SetText("Image_Bg/Text_Income", YuanText(_payment));
  SetText("Image_Bg/Text_Total", YuanText(_totalPrice));
  SetText("Image_Bg/Text_Reback", YuanText(due));
  SetText("Image_Bg/Text_CurReback", CentsText(Picked()));
  SetShown("Image_Bg/Button_Revocation/Image_Revocation", !_inputList.empty());
  // Too much change drops the selection just as too little does. A customer who pays exactly is
  // due 0, so OK is selected before anything is picked.
  Find<ButtonSelect>("Image_Bg/Button_OK").SetSelect(Picked() == due);
}

}  // namespace market
