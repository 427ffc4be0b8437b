// What a view registers for one tutorial step.
#pragma once

#include "engine/scene/Node.h"

namespace market {

// A widget that a step points at, given as its node or as any component on it; `nullptr` for none.
struct GuideWidget : Weak<Node> {
  using Weak::Weak;
  GuideWidget(Component* view) : Weak(view ? &view->node() : nullptr) {}
  GuideWidget(Component& view) : Weak(view.node()) {}
};

struct GuideTargets {
  GuideWidget highLight;
  GuideWidget hand;
  Action callback;
};

}  // namespace market
