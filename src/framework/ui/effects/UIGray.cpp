/*
 * Keeps a number and marks the graphic dirty whenever it is set.
 */
#include "framework/ui/effects/UIGray.h"

namespace market {

REGISTER_COMPONENT(UIGray);

void UIGray::SetGrayScale(float scale) {
  _grayScale = scale;
  MarkDirty();
}

}  // namespace market
