// A step without a mask: only a hand, which keeps moving onto its target.
#pragma once

#include "tutorial/steps/GuideBase.h"

namespace market {

class GuideFreedom : public GuideBase {
  void OnEnter() override;
  void OnClick() override { OnExit(); }
};

}  // namespace market
