/*
 * Gives reward dialogs their close button and a shared payout; a panel that overrides InitUI must
 * call this one too.
 */
#include "panels/rewards/RewardDialog.h"

#include "framework/ui/UIManager.h"
#include "model/player/PlayerDataManager.h"
#include "shopfloor/hud/Panel_Main.h"

namespace market {

void RewardDialog::InitUI() { Bind("Content/Button_Close", &RewardDialog::Close); }

void RewardDialog::PayAndClose(double coins) {
  PlayerDataManager::Instance().AddMoneyByActivity(coins);
  Close();
  Hud().PlayCoinGet();
}

}  // namespace market
