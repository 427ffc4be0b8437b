/*
 * Pops the icon up, holds it for a second, then shrinks it while it flies to the middle of the lit
 * widget. The step ends after about 1.9 seconds (0.35 + 1 + 0.55), or earlier through OnClick.
 */
#include "tutorial/steps/GuideFlyingIcon.h"

#include "tutorial/mask/GuideHole.h"

namespace market {

REGISTER_COMPONENT(GuideHighLightLevel);
REGISTER_COMPONENT(GuideHighLightStamina);

void GuideFlyingIcon::InitGuide() {
  _icon = &Find(_iconName);
  _home = _icon->Position();
}

void GuideFlyingIcon::OnEnter() {
  auto& hole = Find<GuideHole>("");
  hole.Cover(Targets().highLight);
  ShowHint();
  // The node is used again, and the last flight left the icon shrunk and away from home.
  _icon->SetPosition(_home);
  _icon->SetScale(0);
  // With no visible widget the goal is the icon's own place, so it shrinks where it stands.
  const Vec2 goal = hole.Area() ? hole.Area()->Center() : _icon->CanvasPosition();
  During(Play(Sequence()
                  .Append(ScaleTo(*_icon, 1, 0.35f).Eased(Ease::OutBack))
                  .Wait(1)
                  .Append(ScaleTo(*_icon, _landedScale, 0.55f))
                  .Join(MoveOnCanvasTo(*_icon, goal, 0.55f))
                  .Then([this] { OnExit(); })));
}

}  // namespace market
