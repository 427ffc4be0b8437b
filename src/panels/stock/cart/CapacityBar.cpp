/*
 * Draws a store's load as a bar, a colour and a text, and hides the expand button at the top
 * level. Init comes before Show, which reads the paths and positions kept there.
 */
#include "panels/stock/cart/CapacityBar.h"

#include "framework/ui/widgets/ProgressBar.h"
#include "panels/stock/GoodLook.h"

namespace market {

void CapacityBar::Init(Parts parts, Action expand) {
  _parts = std::move(parts);
  Bind(_parts.button, std::move(expand));
}

void CapacityBar::Show(int boxes, int capacity, bool levelMax) {
  Find<ProgressBar>("").SetProgress(GoodLook::Share(boxes, capacity));
  SetSprite("Fill", boxes < capacity ? "Kit/FillGreen" : "Kit/FillRed");
  // Capped at the capacity: 12 boxes in a store of 10 read 10/10, on a red bar.
  SetText(_parts.text, Format("{0}/{1}", std::min(boxes, capacity), capacity));
  SetShown(_parts.button, !levelMax);
  node().SetX(levelMax ? _parts.xAtTopLevel : _parts.x);
}

}  // namespace market
