/*
 * Shows the new date with a countdown to the next rival, and lets the player tap it away after a
 * pause. OnShow resets the card and starts a two-second timer, whose end sets _canJump and shows
 * the hint to continue. The tap handler needs that flag, runs OnClickContinue and closes the card,
 * and OnHide fades it out.
 */
#include "settlement/Panel_SwitchDate.h"

#include "engine/ui/Image.h"
#include "model/flow/DateManager.h"
#include "model/goals/PKManager.h"

namespace market {

REGISTER_PANEL(Panel_SwitchDate);

void Panel_SwitchDate::InitUI() { BindSilent("Content/Button_Mask", &Panel_SwitchDate::OnClickMaskButton); }

void Panel_SwitchDate::OnShow() {
  const DateManager& calendar = DateManager::Instance();
  _canJump = false;
  // OnHide leaves the node at opacity 0, so showing the same panel again needs this.
  node().SetOpacity(1);
  SetText("Content/Text_Month", Format("{0}月", calendar.Date().Month));
  SetText("Content/Text_Period", calendar.GetPeriod());
  // The marker takes the position of the child whose index is the current period.
  Find("Content/Periods/Today").SetPosition(Find("Content/Periods").Child(calendar.Date().Period).Position());
  SetShown("Content/Text_Continue", false);
  ShowCountdown();
  After(2, &Panel_SwitchDate::OnAniOver);
}

void Panel_SwitchDate::OnHide(Action callback) { Play(FadeTo(node(), 0, 0.35f).Then(std::move(callback))); }

void Panel_SwitchDate::ShowCountdown() {
  const auto [rival, periodsLeft, allBeaten] = PKManager::Instance().GetPKInfo();
  SetShown("Content/Image_PKInfo", !allBeaten);
  // Without a rival there is no name, count or portrait to write.
  if (!rival) return;
  SetText("Content/Image_PKInfo/Text_PKInfo",
          Format("{0}与您商战还有<color=#f22727><size=65>{1}</size></color>旬", rival->Pk_Name, periodsLeft));
  Find<Image>("Content/Image_PKInfo/Image_Head").SetSprite(PKManager::Instance().GetPKHead(rival->ID));
}

void Panel_SwitchDate::OnAniOver() {
  _canJump = true;
  SetShown("Content/Text_Continue", true);
}

void Panel_SwitchDate::OnClickMaskButton() {
  // Reading the flag also clears it, so a second tap during the 0.35-second fade cannot run the
  // callback again.
  if (!std::exchange(_canJump, false)) return;
  PlayClick();
  Contained([this] { Invoke(OnClickContinue); });
  Close();
}

}  // namespace market
