/*
 * Adds stamina to the player bar: its amount, its recovery countdown and the button to extend it.
 * After InitUI has bound the button, Redraw connects the view to StaminaManager, whose callbacks
 * then keep the texts current.
 */
#include "shopfloor/hud/TopBar.h"

#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "model/player/StaminaManager.h"
#include "panels/rewards/Panel_AddMaxStamina.h"
#include "shopfloor/hud/Countdown.h"
#include "tutorial/GuideManager.h"

namespace market {

void TopBar::InitUI() {
  Bind("Button_Stamina", [] { Panel_AddMaxStamina::Open(); });
  Guides().RegisterGuide({GuideIds::kLevel}, Find("Image_Exp"));
  Guides().RegisterGuide({GuideIds::kStamina}, Find("Button_Stamina/Image_Stamina"));
}

void TopBar::Redraw() {
  PlayerBar::Redraw();

  StaminaManager& stamina = StaminaManager::Instance();
  stamina.StaminaChangeEvent = Guard(&TopBar::ShowStamina);
  stamina.TimerUpdateEvent = Guard(&TopBar::ShowRecovery);
  stamina.TimerCompleteEvent = Guard(&TopBar::HideRecovery);
  // Comes last, so that whatever the update reports reaches the handlers just set.
  stamina.UpdateStamina();
}

void TopBar::ShowStamina(const std::string& text) {
  // With infinite stamina there is nothing to add, so both the plus sign and the click go.
  const bool infinite = StaminaManager::Instance().IsInfiniteStamina();
  SetText("Button_Stamina/Text_Stamina", text);
  SetShown("Button_Stamina/Image_StaminaAdd", !infinite);
  Find<Button>("Button_Stamina").SetInteractable(!infinite);
}

void TopBar::ShowRecovery(double seconds) {
  SetText("Button_Stamina/Text_StaminaTime", CountdownText(Util::RoundToInt(static_cast<float>(seconds))));
}

void TopBar::HideRecovery() { SetText("Button_Stamina/Text_StaminaTime", ""); }

}  // namespace market
