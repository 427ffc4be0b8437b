/*
 * Starts the animator's "Enter" state whenever a stock page is shown.
 */
#include "panels/stock/StockPage.h"

#include "engine/motion/Animator.h"

namespace market {

void StockPage::OnShow() { Find<Animator>("").PlayState("Enter"); }

}  // namespace market
