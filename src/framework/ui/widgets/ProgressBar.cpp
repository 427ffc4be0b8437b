/*
 * Keeps a fill image, a riding point and a text in step. SetProgress formats the percentage and
 * passes it to SetCurrentState, which sets the fill before PlacePoint reads it back. SetTarget
 * animates by calling SetProgress along the way.
 */
#include "framework/ui/widgets/ProgressBar.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace market {

REGISTER_COMPONENT(ProgressBar);
REGISTER_COMPONENT(ProgressBar_Loading);

constexpr float kWholeBarSeconds = 2;

void ProgressBar::Configure(const Attributes& attributes) {
  attributes.Read("fill", _fillPath);
  attributes.Read("point", _pointPath);
  attributes.Read("text", _textPath);
}

void ProgressBar::OnCreate() {
  _fill = &Find<Image>(_fillPath);
  if (!_pointPath.empty()) _point = node().TryFind(_pointPath);
  // The point and the text are optional: an empty path or a missing node leaves the pointer null,
  // and later calls skip it.
  if (!_textPath.empty() && node().TryFind(_textPath)) _text = &Find<Text>(_textPath);
}

void ProgressBar::SetProgress(float progress) {
  const float percent = std::isfinite(progress) ? progress * 100 : Clamp01(progress) * 100;
  // The clamp keeps the cast within int. The cast drops the fraction, so 0.999 shows 99.
  SetCurrentState(progress, Format(PercentPattern(), static_cast<int>(std::clamp(percent, -1e9f, 1e9f))));
}

void ProgressBar::SetCurrentState(float progress, std::string_view text) {
  _fill->SetFill(progress);
  PlacePoint();
  if (_text) _text->SetPlainText(text);
}

void ProgressBar::SetTarget(float target, Action callback) {
  // From rest at 0.25, a target of 0.75 takes 0.5 * 2 = 1 second.
  const float seconds = std::abs(target - FillAmount()) * kWholeBarSeconds;
  _tween.Finish();
  _tween = Play(Between(FillAmount(), target, seconds, Guard(&ProgressBar::SetProgress)).Then(std::move(callback)));
}

float ProgressBar::FillAmount() const { return _fill->Fill(); }

// Works in the bar's own space, not the canvas's, since a dialog may be popping in from scale 0.
void ProgressBar::PlacePoint() {
  if (!_point) return;
  const auto toBar = [this](const Node* from) {
    Affine transform;
    for (; from && from != &node(); from = from->Parent()) transform = from->ToParent() * transform;
    return transform;
  };
  // The middle of the fill's end goes into the bar's space, then into that of the point's parent.
  // Only x is used, so the point keeps its height.
  const Vec2 end = toBar(&_fill->node()) * _fill->node().LocalRect().At({FillAmount(), 0.5f});
  _point->SetX((toBar(_point->Parent()).Inverse() * end).x);
}

}  // namespace market
