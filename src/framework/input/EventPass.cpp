/*
 * A pointer event on the node starts a new hit test at its position, and the nodes found are
 * compared with those of the test before. Newly found nodes hear OnPointerEnter and lost ones
 * OnPointerExit, except event.hit itself.
 */
#include "framework/input/EventPass.h"

#include "engine/core/Log.h"
#include "engine/ui/Input.h"

namespace market {

REGISTER_COMPONENT(EventPass);

namespace {

using Casts = std::vector<Weak<Node>>;

void TellThoseOnlyIn(const Casts& casts, const Casts& others, void (HoverHandler::*tell)(PointerEvent&),
                     PointerEvent& event) {
  for (const Weak<Node>& node : casts) {
    if (!node || node == event.hit || std::ranges::find(others, node) != others.end()) continue;
    const auto& components = node->Components();
    for (size_t i = 0; i < components.size(); ++i) {
      auto* handler = dynamic_cast<HoverHandler*>(components[i].get());
      if (handler && components[i]->Alive()) Contained([&] { (handler->*tell)(event); });
    }
  }
}

}  // namespace

void EventPass::Pass(PointerEvent& event) {
  // A handler told below may be an EventPass too and lead back here; the flag drops such nested
  // calls.
  if (std::exchange(_passing, true)) return;
  const std::vector<Node*> hits = Input::HitAll(event.position);
  // From {A, B} to {B, C}, C enters, A exits and B hears nothing.
  const Casts current(hits.begin(), hits.end()), last = std::exchange(_lastCasts, current);
  TellThoseOnlyIn(current, last, &HoverHandler::OnPointerEnter, event);
  TellThoseOnlyIn(last, current, &HoverHandler::OnPointerExit, event);
  _passing = false;
}

}  // namespace market
