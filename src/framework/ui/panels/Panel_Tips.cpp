/*
 * Makes the toast pool from this panel's template when InitUI runs.
 */
#include "framework/ui/panels/Panel_Tips.h"

#include "framework/ui/panels/UITip.h"

namespace market {

REGISTER_PANEL(Panel_Tips);

void Panel_Tips::InitUI() { UITip::CreatePool(Find("UITip")); }

}  // namespace market
