/*
 * Switches between two child images and, if _followSize is set, gives the node the size of the one
 * now shown.
 */
#include "framework/ui/widgets/ButtonSelect.h"

namespace market {

REGISTER_COMPONENT(ButtonSelect);

void ButtonSelect::SetSelect(bool select) {
  Node &on = Find("Image_1"), &off = Find("Image_0");
  on.SetActive(select);
  off.SetActive(!select);
  if (_followSize) node().SetSize((select ? on : off).Size());
}

void ButtonSelect::SetSelect(bool select, bool isLock) {
  Find("lock").SetActive(isLock);
  if (!isLock) SetSelect(select);
}

}  // namespace market
