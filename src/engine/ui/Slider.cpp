/*
 * Turns a press or a drag along the node into a value between two limits and shows it by the fill
 * and the handle. Changes go through SetValue, which rounds, clamps, redraws and then emits
 * Changed if the value differs.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace market {

REGISTER_COMPONENT(Slider);

void Slider::Configure(const Attributes& attributes) {
  attributes.Read("min", _min);
  attributes.Read("max", _max);
  attributes.Read("value", _value);
  attributes.Read("whole", _whole);
  attributes.Read("fill", _fillPath);
  attributes.Read("handle", _handlePath);
}

void Slider::OnCreate() {
  Control::OnCreate();
  SetRange(_min, _max);
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = std::max(min, max);
  SetValue(_value);
}

void Slider::SetValue(float value) {
  const float before = std::exchange(_value, std::clamp(_whole ? std::round(value) : value, _min, _max));
  // Redrawn even when the value stays, since SetRange may have moved the limits around it.
  Refresh();
  if (_value != before) Changed.Emit(_value);
}

void Slider::OnDrag(PointerEvent& event) {
  const Rect track = node().LocalRect();
  if (Interactable())
    SetValue(Lerp(_min, _max, Clamp01((node().ToLocal(event.position).x - track.min.x) / track.Width())));
}

void Slider::Refresh() {
  const float fraction = Clamp01((_value - _min) / (_max - _min));
  if (!_fillPath.empty()) Find<Image>(_fillPath).SetFill(fraction);
  if (!_handlePath.empty()) Find(_handlePath).SetX(node().LocalRect().At({fraction, 0}).x);
}

}  // namespace market
