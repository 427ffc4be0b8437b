/*
 * Shows the hint and sweeps the shelves; the end of the sweep ends the step, unless it is already
 * over.
 */
#include "tutorial/steps/GuideGoodsShelf.h"

#include "tutorial/GuideScreens.h"

namespace market {

REGISTER_COMPONENT(GuideGoodsShelf);

void GuideGoodsShelf::OnEnter() {
  ShowHint();
  GuideScreens::SweepShelves(WhileRunning([this] { OnExit(); }));
}

}  // namespace market
