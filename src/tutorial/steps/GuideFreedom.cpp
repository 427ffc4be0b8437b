/*
 * Loops a hand onto its target until "HighLightClick" ends the step. Without a hand target nothing
 * moves, but the event still ends it.
 */
#include "tutorial/steps/GuideFreedom.h"

namespace market {
namespace {

constexpr Vec2 kRunUp{64, -64};

}  // namespace

REGISTER_COMPONENT(GuideFreedom);

void GuideFreedom::OnEnter() {
  Listen(Events::HighLightClick, &GuideFreedom::OnClick);
  if (!Targets().hand) return;

  Node& hand = Find("Hand");
  const Vec2 point = Targets().hand->CanvasRect().Center();
  // Each loop starts 64 to the right of the target's centre and 64 below it.
  hand.SetCanvasPosition(point + kRunUp);
  During(Play(MoveOnCanvasTo(hand, point, 0.55f).Loops(Tween::kForever)));
}

}  // namespace market
