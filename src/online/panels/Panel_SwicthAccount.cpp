/*
 * Grows its content from nothing when shown; one button closes it.
 */
#include "online/panels/Panel_SwicthAccount.h"

namespace market {

REGISTER_PANEL(Panel_SwicthAccount);

void Panel_SwicthAccount::InitUI() { Bind("Content/Button_Close", &Panel_SwicthAccount::Close); }

void Panel_SwicthAccount::OnShow() {
  Node& content = Find("Content");
  content.SetScale(0);
  // OutBack overshoots full size before settling at 1.
  Play(ScaleTo(content, 1, 0.55f).Eased(Ease::OutBack));
}

}  // namespace market
