#include "panels/rewards/RewardDialog.h"

#include "framework/ui/UIManager.h"
#include "model/player/PlayerDataManager.h"
#include "shopfloor/hud/Panel_Main.h"

namespace market {

void RewardDialog::InitUI() { Bind("Content/Button_Close", &RewardDialog::Close); }

void RewardDialog::TellHud(void (Panel_Main::*action)()) {
  if (auto* hud = UI().GetPanel<Panel_Main>()) (hud->*action)();
}

void RewardDialog::PayAndClose(double coins) {
  PlayerDataManager::Instance().AddMoneyByActivity(coins);
  Close();
  TellHud(&Panel_Main::PlayCoinGet);
}

}  // namespace market
