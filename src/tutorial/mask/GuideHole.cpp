/*
 * Works out how much of a widget can be seen and lays "Clip" over that part for the mask to cut
 * out. With nothing to see, "Clip" is hidden and the mask cleared.
 */
#include "tutorial/mask/GuideHole.h"

#include "engine/scene/Stage.h"
#include "tutorial/mask/NoviceGuideTarget.h"

namespace market {
namespace {

std::optional<Rect> VisiblePart(const Node* widget) {
  if (!widget || !widget->ActiveInTree()) return std::nullopt;
  Rect part = widget->CanvasRect().Intersection(Stage::Root().LocalRect());
  // Starts at the widget itself: one fully transparent node on the way up hides it, and each
  // clipping node trims it. A row 100 high, scrolled 40 out of its list, leaves 60.
  for (const Node* above = widget; above; above = above->Parent()) {
    if (above->Opacity() <= 0) return std::nullopt;
    if (above->Clips()) part = part.Intersection(above->CanvasRect());
  }
  return part.Empty() ? std::nullopt : std::optional(part);
}

}  // namespace

REGISTER_COMPONENT(GuideHole);

void GuideHole::Cover(const GuideWidget& widget) {
  _area = VisiblePart(widget.Get());
  Node& clip = Find("Clip");
  auto& mask = Find<NoviceGuideTarget>("");
  clip.SetActive(_area.has_value());
  if (!_area) return mask.Clear();

  // "Clip" is placed before SetTarget, which measures it at once; the other order would cut the
  // hole at the previous place.
  clip.SetSize(_area->Size());
  clip.SetCanvasPosition(_area->Center());
  mask.SetTarget(clip);
}

}  // namespace market
