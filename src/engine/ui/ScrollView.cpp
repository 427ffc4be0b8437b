/*
 * Moves the content under the viewport by an offset that is 0 at the top or left end and grows
 * towards the other. A drag places the content directly, with resistance past the ends, while
 * LateUpdate measures its speed; after release Glide carries that speed on and springs the content
 * back inside. ScrollTo, which the wheel and Reveal use, stops the glide and jumps. The offset is
 * read back from the nodes, so moves made by other code count too.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Clock.h"

namespace market {

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float kKeptPerSecond = 0.1f;  // of the speed of a glide
constexpr float kSpringRate = 14;       // per second, back from beyond an end
constexpr float kRestSpeed = 8;
constexpr float kWheelStep = 110;

// How far the content follows a pointer that pulls `beyond` an end: less and less, and never a whole view.
float Stretch(float beyond, float view) {
  // With a view of 400, a pull of 100 gives 1 - 1 / 1.1375 = 0.121 of the view, about 48.
  return std::copysign((1 - 1 / (std::abs(beyond) * 0.55f / view + 1)) * view, beyond);
}

}  // namespace

void ScrollView::Configure(const Attributes& attributes) {
  attributes.Read("horizontal", _horizontal);
  attributes.Read("viewport", _viewportPath);
  attributes.Read("content", _contentPath);
}

void ScrollView::OnCreate() {
  Viewport().SetClips(true);
  Viewport().SetHittable(true);
  Place(0);
}

void ScrollView::OnDisable() {
  _dragging = false;
  StopMovement();
}

float ScrollView::Offset() const {
  const Rect view = Viewport().LocalRect(), content = Content().ToParent() * Content().LocalRect();
  return _horizontal ? view.min.x - content.min.x : content.max.y - view.max.y;
}

float ScrollView::MaxOffset() const {
  const Vec2 excess = Content().Size() - Viewport().Size();
  return std::max(_horizontal ? excess.x : excess.y, 0.0f);
}

void ScrollView::Place(float offset) {
  const float by = offset - Offset();
  if (std::abs(by) < 0.01f) return;
  Content().SetAnchoredPosition(Content().AnchoredPosition() + (_horizontal ? Vec2{-by, 0} : Vec2{0, by}));
}

void ScrollView::ScrollTo(float offset) {
  StopMovement();
  Place(std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::Reveal(const Node& item) {
  const Rect view = Viewport().LocalRect(), rect = Viewport().ToCanvas().Inverse() * item.ToCanvas() * item.LocalRect();
  // An item larger than the view can stick out at both ends; its start then wins.
  const float before = _horizontal ? view.min.x - rect.min.x : rect.max.y - view.max.y;
  const float after = _horizontal ? rect.max.x - view.max.x : view.min.y - rect.min.y;
  ScrollTo(Offset() + (before > 0 ? -before : after > 0 ? after : 0));
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
  _dragging = !_locked;
  // Measured from the press, not from where the drag was recognised, so the grabbed point stays
  // under the pointer.
  _dragOrigin = Offset() - Along(Viewport().ToLocal(event.pressPosition));
}

void ScrollView::OnDrag(PointerEvent& event) {
  if (!_dragging) return;
  const float pulled = _dragOrigin + Along(Viewport().ToLocal(event.position));
  const float inside = std::clamp(pulled, 0.0f, MaxOffset());
  Place(inside + Stretch(pulled - inside, std::max(std::abs(Along(Viewport().Size())), 1.0f)));
}

void ScrollView::OnWheel(PointerEvent& event) {
  if (!_locked && !_dragging) ScrollTo(Offset() + (event.delta.x - event.delta.y) * kWheelStep);
}

void ScrollView::LateUpdate() {
  const float seconds = Clock::Delta();
  if (!_dragging) {
    Glide(seconds);
  } else if (seconds > 0) {
    // Smoothed, so that one uneven frame doesn't decide the glide: at 1/60 s the new speed weighs
    // a quarter.
    _velocity = Lerp(_velocity, (Offset() - _lastOffset) / seconds, Clamp01(seconds * 15));
  }
  // The speed above needs the previous frame's offset, so it is replaced after that.
  if (const float offset = Offset(); std::exchange(_lastOffset, offset) != offset) Scrolled.Emit();
}

void ScrollView::Glide(float seconds) {
  const float offset = Offset() + _velocity * seconds;
  const float inside = std::clamp(offset, 0.0f, MaxOffset());
  const float spring = std::exp(-kSpringRate * seconds);
  // Inside, a tenth of the speed is left after a second; beyond an end it dies far faster, by
  // exp(-28 * seconds).
  _velocity *= offset == inside ? std::pow(kKeptPerSecond, seconds) : spring * spring;
  if (std::abs(_velocity) < kRestSpeed) StopMovement();
  Place(std::abs(offset - inside) < 0.5f ? inside : Lerp(inside, offset, spring));
}

}  // namespace market
