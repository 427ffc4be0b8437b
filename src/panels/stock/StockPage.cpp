#include "panels/stock/StockPage.h"

#include "engine/motion/Animator.h"
#include "shopfloor/floor/Panel_Shop.h"
#include "shopfloor/hud/Panel_Main.h"

namespace market {

Panel_Main& Hud() { return *Weak(UI().GetPanel<Panel_Main>()); }

Panel_Shop& ShopFloor() { return *Weak(UI().GetPanel<Panel_Shop>()); }

void StockPage::OnShow() { Find<Animator>("").PlayState("Enter"); }

}  // namespace market
