/*
 * Shows either the two consent buttons or a single close button, as SetScene chooses. Refusing
 * quits the game.
 */
#include "online/panels/Panel_Privacy.h"

#include "engine/store/Prefs.h"
#include "framework/save/PrefKeys.h"
#include "platform/SDKManager.h"

namespace market {

REGISTER_BUILT_IN_PANEL(Panel_Privacy);

void Panel_Privacy::InitUI() {
  Bind("Content/Button_Agree", &Panel_Privacy::OnClickAgreeButton);
  Bind("Content/Button_Refuse", [] { SDKManager::Instance().QuitGame(); });
  Bind("Content/Button_IKnow", &Panel_Privacy::Close);
}

void Panel_Privacy::SetScene(bool first) {
  SetShown("Content/Button_Agree", first);
  SetShown("Content/Button_Refuse", first);
  SetShown("Content/Button_IKnow", !first);
}

void Panel_Privacy::OnClickAgreeButton() {
  // Stored before the callback runs, so whatever OnClickAgree starts already finds the key at 1.
  Prefs::SetInt(PrefKeys::PrivacyAgreeKey, 1);
  Invoke(OnClickAgree);
  Park();
}

}  // namespace market
