/*
 * Closes on its one button; it stores and reports nothing.
 */
#include "online/panels/Panel_AgeHint.h"

namespace market {

REGISTER_PANEL(Panel_AgeHint);

void Panel_AgeHint::InitUI() { Bind("Content/Button_IKnow", &Panel_AgeHint::Close); }

}  // namespace market
