/*
 * Changes the pointer's target and the mask's hole in the same call, so that the two stay
 * together. After Clear, hits are taken everywhere again.
 */
#include "tutorial/mask/NoviceGuideTarget.h"

#include "tutorial/mask/NoviceGuideMask.h"

namespace market {

REGISTER_COMPONENT(NoviceGuideTarget);

void NoviceGuideTarget::SetTarget(Node& target) {
  _target = target;
  Find<NoviceGuideMask>("").SetMaskTarget(target);
}

void NoviceGuideTarget::Clear() {
  _target = nullptr;
  Find<NoviceGuideMask>("").Clear();
}

}  // namespace market
