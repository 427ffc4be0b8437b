#include "panels/rewards/Panel_EnterPack.h"

#include "framework/save/GameSaveManager.h"
#include "framework/save/PlayerPrefsEx.h"
#include "framework/save/PrefKeys.h"
#include "model/config/JsonManager.h"

namespace market {

REGISTER_PANEL(Panel_EnterPack);

void Panel_EnterPack::InitUI() {
  RewardDialog::InitUI();
  Bind("Content/Button_Get", &Panel_EnterPack::OnClickGetButton);
  // No platform has a side bar to go to, so this one only clicks.
  Bind("Content/Button_ToBar", [] {});
  _getCount = Tables().GetCommonInt("DouYinReward");
  SetText("Content/Text_GetCount", std::to_string(_getCount));
}

void Panel_EnterPack::OnClickGetButton() {
  const DateTime now = DateTime::Now();
  GameSaveManager::Instance().GameSaves.enterGiftTime = now;
  PlayerPrefsEx::SetDate(PrefKeys::EnterPackKey, now);
  Prefs::Flush();
  PayAndClose(_getCount);
}

}  // namespace market
