/*
 * Drives a timed reveal from one alpha per character. PlayAni resets the alphas, Update releases
 * one more character at each tick, Brighten raises the released ones, and ModifyMesh copies the
 * alphas into the mesh. The characters before _visible are fully opaque, and CompleteAnim ends the
 * run once they are all of them.
 */
#include "framework/ui/effects/TypewriterEffect.h"

#include "engine/core/Clock.h"
#include "engine/text/Text.h"

namespace market {

REGISTER_COMPONENT(TypewriterEffect);

constexpr float kFadeStep = 0.1f;
constexpr double kFadeInterval = 0.01;

void TypewriterEffect::PlayAni(std::string_view contents, float interval, Action callback) {
  if (_isAnimating) return;
  Text& text = Find<Text>("");
  text.SetText(contents);
  _callback = std::move(callback);
  _interval = interval;
  _alphas.assign(CodePointCount(contents), 0);
  _released = _visible = 0;
  _isAnimating = true;
  MarkDirty();
  // Tags and blanks draw nothing. Counting here keeps the pace the same whether or not a frame is ever drawn.
  text.GetMesh();
}

void TypewriterEffect::ShowText() {
  std::ranges::fill(_alphas, 1.0f);
  _released = _visible = _alphas.size();
  MarkDirty();
}

void TypewriterEffect::ClearText() { Find<Text>("").SetText(""); }

void TypewriterEffect::CompleteAnim() {
  if (!_isAnimating || _visible < _alphas.size()) return;
  _isAnimating = false;
  // The callback is moved out after _isAnimating is cleared, so it may itself start another
  // PlayAni.
  Invoke(std::exchange(_callback, {}));
}

void TypewriterEffect::ModifyMesh(Mesh& mesh) {
  if (!_isAnimating) return;
  _alphas.resize(mesh.vertices.size() / 4);
  for (size_t i = 0; i < _alphas.size() * 4; ++i) mesh.vertices[i].color.a = _alphas[i / 4];
}

void TypewriterEffect::Update() {
  if (!_isAnimating) return;
  const double now = Clock::Now();
  if (now - _lastTick > _interval) {
    _lastTick = now;
    ++_released;
    if (!_fadeIn) Brighten(1);
    CompleteAnim();
  }
  // A fading character takes ten steps of 0.1, at least 0.01 s apart, so several may be
  // brightening at once.
  if (_fadeIn && now - _lastFade >= kFadeInterval) {
    _lastFade = now;
    Brighten(kFadeStep);
  }
}

void TypewriterEffect::Brighten(float by) {
  for (size_t i = _visible; i < std::min(_released, _alphas.size()); ++i) {
    _alphas[i] = std::min(_alphas[i] + by, 1.0f);
    // An earlier character is never dimmer than a later one, so the full ones stay a prefix.
    if (_alphas[i] == 1) ++_visible;
    MarkDirty();
  }
}

}  // namespace market
