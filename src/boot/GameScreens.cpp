/*
 * Answers the model's requests for screens and guides by passing them on to panels and managers.
 * It keeps no state of its own: the tutorial flags live in the guide manager, and callbacks travel
 * on to the panel or manager concerned.
 */
#include "boot/GameScreens.h"

#include "bargain/SaltFishManager.h"
#include "framework/ui/UIManager.h"
#include "panels/battle/Panel_PK.h"
#include "settlement/Panel_SwitchDate.h"
#include "shopfloor/floor/Panel_Shop.h"
#include "shopfloor/hud/Panel_Main.h"
#include "tutorial/GuideManager.h"

namespace market {

namespace {

// Adapts a plain callback to ShowPanel, whose callback receives the panel.
template <class Panel>
void Show(const Action& shown) {
  UI().ShowPanel<Panel>([shown](Panel&) { Invoke(shown); });
}

}  // namespace

// ---- Bargaining

void GameScreens::InitBargaining() { Find<SaltFishManager>("SaltFishManager").Init(); }

// ---- The tutorial

void GameScreens::InitTutorial(Action ready) { Find<GuideManager>("GuideManager").Init(std::move(ready)); }

// The check for existence comes first, so asking before the guide manager exists gives false.
bool GameScreens::IsInitialGuide() const { return GuideManager::Exists() && Guides().IsInitialGuide; }

void GameScreens::LeaveInitialGuide() {
  Guides().IsInitialGuide = false;
  Guides().IsFirstGuide = true;
}

void GameScreens::TriggerGuide(int id) { Guides().TriggerGuide(id); }

// ---- The shop floor and the HUD

void GameScreens::ShowShop(Action shown) { Show<Panel_Shop>(shown); }

void GameScreens::ShowHud(Action shown) { Show<Panel_Main>(shown); }

void GameScreens::HideHudAndShop() {
  UI().HidePanel<Panel_Main>(false);
  UI().HidePanel<Panel_Shop>(false);
}

void GameScreens::CloseCheckstand() { Hud().CloseCheckstand(); }

// ---- Battles

void GameScreens::ShowBattleCall() { UI().ShowPanel<Panel_PK>(); }

// ---- Between two periods

void GameScreens::ShowPeriodCard(Action onContinue) {
  // Set anew whenever the card is shown, so its button acts for the latest request.
  UI().ShowPanel<Panel_SwitchDate>([onContinue](Panel_SwitchDate& card) { card.OnClickContinue = onContinue; });
}

REGISTER_COMPONENT(GameScreens);

}  // namespace market
