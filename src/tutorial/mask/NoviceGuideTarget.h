// Cuts the hole of the mask on its node around a target, and lets the pointer through inside that target.
#pragma once

#include "engine/ui/Pointer.h"

namespace market {

class NoviceGuideTarget : public Component, public HitFilter {
 public:
  void SetTarget(Node& target);
  void Clear();

  bool TakesHit(Vec2 canvasPoint) const override { return !_target || !_target->Contains(canvasPoint); }

 private:
  Weak<Node> _target;
};

}  // namespace market
