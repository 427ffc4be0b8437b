// The step that shows off the shelves by gliding along them.
#pragma once

#include "tutorial/steps/GuideBase.h"

namespace market {

class GuideGoodsShelf : public GuideBase {
  void OnEnter() override;
};

}  // namespace market
