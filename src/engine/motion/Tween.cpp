/*
 * Builds tweens as trees of timed steps and moves them to a given time. The player passes the
 * total time elapsed to Advance(), which takes off the delay, works out the current pass and hands
 * the time within it to AdvancePass(). That poses the tween's own target and advances its steps by
 * the same rules, each on its own clock. The factories below only supply the function that reads
 * the start value and the one that sets the interpolated value.
 */
#include "engine/motion/Tween.h"

#include <limits>

#include "engine/ui/Image.h"

namespace market {
namespace {

constexpr float kEnd = std::numeric_limits<float>::infinity();

// `shape(target)` is asked once, when the tween begins, for the function that poses the target.
template <class Target, class Shape>
Tween Of(Target& target, float seconds, Shape shape) {
  // A target that is gone when the tween begins gives an empty Apply: nothing is posed, but the
  // time still runs, so later steps keep their places.
  return Tween(seconds, [weak = Weak<Target>(target), shape]() -> Tween::Apply {
    if (!weak) return nullptr;
    return [weak, pose = shape(*weak)](float t) {
      if (weak) pose(*weak, t);
    };
  });
}

template <class Target, class Value, class Get, class Set>
Tween Towards(Target& target, Value to, float seconds, Get get, Set set) {
  return Of(target, seconds, [=](Target& start) {
    // `from` is read when the tween begins, not when it is built, so a step starts from wherever
    // earlier steps left the target.
    return [=, from = std::invoke(get, start)](Target& now, float t) { std::invoke(set, now, Lerp(from, to, t)); };
  });
}

// Swings that die away, from 0 back to 0.
float Wobble(float t, float swings) { return t >= 1 ? 0 : std::sin(Radians(360 * swings * t)) * (1 - t); }

}  // namespace

Tween& Tween::Eased(Ease ease) {
  _ease = ease;
  return *this;
}

Tween& Tween::Delayed(float seconds) {
  _delay = seconds;
  return *this;
}

Tween& Tween::Loops(int count) {
  // A count of 0 or below becomes one pass, except kForever, which is itself negative.
  _loops = count == kForever ? count : std::max(count, 1);
  return *this;
}

Tween& Tween::Yoyo(int count) {
  _yoyo = true;
  return Loops(count);
}

Tween& Tween::Then(Action done) {
  _done = std::move(done);
  return *this;
}

Tween& Tween::Append(Tween step) {
  // Remembers where this step starts, for a Join() that follows. After steps of 0.3 and 0.2
  // seconds, `_lastAppend` is 0.3 and `_length` 0.5.
  _lastAppend = _length;
  return Insert(_length, std::move(step));
}

Tween& Tween::Join(Tween step) { return Insert(_lastAppend, std::move(step)); }

Tween& Tween::Insert(float at, Tween step) {
  step._at = at;
  _length = std::max(_length, at + step.Duration());
  // Goes in before the first step that starts later, so steps with equal times run in the order in
  // which they were added.
  const auto later = std::find_if(_steps.begin(), _steps.end(), [at](const Tween& other) { return other._at > at; });
  _steps.insert(later, std::move(step));
  return *this;
}

Tween& Tween::Wait(float seconds) { return Append(Tween(seconds, nullptr)); }

// An empty tween has no length, so it ends as soon as its time comes and runs the callback then.
Tween& Tween::Call(Action call) { return Append(Tween().Then(std::move(call))); }

Tween& Tween::CallAt(float at, Action call) { return Insert(at, Tween().Then(std::move(call))); }

// An endless tween counts as one pass, since its `_loops` is negative.
float Tween::Duration() const { return _delay + std::max(_length, 0.0f) * std::max(_loops, 1); }

bool Tween::Advance(float time, const std::function<bool()>& live) {
  constexpr float kSlack = 1e-5f;  // sums of frame times fall just short of round numbers
  time -= _delay;
  // One call may cross several passes. With a length of 0.5, three loops and time 1.2, passes 0
  // and 1 are finished and pass 2 stands at 0.2. `live` is asked again after each pass because a
  // callback may have stopped the tween or destroyed its owner.
  while (!_ended && time > -kSlack && live()) {
    const float inPass = time - _pass * _length;
    const bool passOver = inPass >= _length - kSlack;
    AdvancePass(std::max(inPass, 0.0f), passOver, live);
    if (!passOver || !live() || _ended) break;
    // Without length, or when an endless tween is sent to infinity, further passes would never use
    // up the time, so the first one ends it.
    if (_pass + 1 == _loops || _length <= 0 || (Endless() && time == kEnd)) {
      _ended = true;
      Invoke(_done);
    } else {
      ++_pass;
      for (Tween& step : _steps) step.Rewind();
    }
  }
  return _ended;
}

void Tween::AdvancePass(float time, bool last, const std::function<bool()>& live) {
  // `_begin` is used up here, so later passes and a Rewind() keep the start value read the first
  // time.
  if (_begin) _apply = std::exchange(_begin, nullptr)();
  if (_apply) {
    // A pass without length is always the last case, so there is no division by zero. The last
    // case also lands on exactly 1.
    const float t = last ? 1 : time / _length;
    _apply(market::Eased(_ease, _yoyo && _pass % 2 ? 1 - t : t));
  }
  // Steps whose time has not come get a negative time and do not begin. At the end of a pass each
  // is sent to infinity, so none is left half done.
  for (Tween& step : _steps) step.Advance(last ? kEnd : time - step._at, live);
}

void Tween::Rewind() {
  _ended = false;
  _pass = 0;
  for (Tween& step : _steps) step.Rewind();
}

Tween Between(float from, float to, float seconds, std::function<void(float)> set) {
  return Tween(seconds, [=]() -> Tween::Apply { return [=](float t) { set(Lerp(from, to, t)); }; });
}

Tween MoveTo(Node& node, Vec2 position, float seconds) {
  return Towards(node, position, seconds, &Node::Position, &Node::SetPosition);
}

Tween MoveXTo(Node& node, float x, float seconds) {
  return Towards(
      node, x, seconds, [](Node& n) { return n.Position().x; }, &Node::SetX);
}

Tween MoveYTo(Node& node, float y, float seconds) {
  return Towards(
      node, y, seconds, [](Node& n) { return n.Position().y; }, &Node::SetY);
}

Tween MoveAnchoredTo(Node& node, Vec2 position, float seconds) {
  return Towards(node, position, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Tween MoveOnCanvasTo(Node& node, Vec2 position, float seconds) {
  return Towards(node, position, seconds, &Node::CanvasPosition, &Node::SetCanvasPosition);
}

Tween JumpTo(Node& node, Vec2 position, float height, float seconds) {
  return Of(node, seconds, [=](Node& start) {
    return [=, from = start.Position()](Node& now, float t) {
      // The added height is a parabola: 0 at both ends and 4 * height * 0.5 * 0.5 = height in the
      // middle.
      now.SetPosition(Lerp(from, position, t) + Vec2{0, 4 * height * t * (1 - t)});
    };
  });
}

Tween ScaleTo(Node& node, Vec2 scale, float seconds) {
  return Towards(node, scale, seconds, &Node::Scale, [](Node& n, Vec2 value) { n.SetScale(value); });
}

Tween ScaleTo(Node& node, float scale, float seconds) { return ScaleTo(node, Vec2{scale, scale}, seconds); }

Tween RotateTo(Node& node, float degrees, float seconds) {
  return Towards(node, degrees, seconds, &Node::Rotation, &Node::SetRotation);
}

Tween ResizeTo(Node& node, Vec2 size, float seconds) {
  return Towards(node, size, seconds, &Node::Size, &Node::SetSize);
}

Tween FadeTo(Node& node, float opacity, float seconds) {
  return Towards(node, opacity, seconds, &Node::Opacity, &Node::SetOpacity);
}

Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
  return Towards(
      graphic, alpha, seconds, [](Graphic& g) { return g.GetColor().a; }, &Graphic::SetAlpha);
}

Tween TintTo(Graphic& graphic, Color color, float seconds) {
  return Towards(graphic, color, seconds, &Graphic::GetColor, &Graphic::SetColor);
}

Tween FillTo(Image& image, float fill, float seconds) {
  return Towards(image, fill, seconds, &Image::Fill, &Image::SetFill);
}

Tween Punch(Node& node, float scale, float seconds) {
  const auto shape = [=](Node& start) {
    // With a scale of 0.2, a sixth of the way through the sine is at 90 degrees and the fade at
    // 5/6, so the node is about 1.17 times its size.
    return [=, rest = start.Scale()](Node& now, float t) { now.SetScale(rest * (1 + scale * Wobble(t, 1.5f))); };
  };
  // Linear, because the swing dies away by itself and the default curve would distort its rhythm.
  return Of(node, seconds, shape).Eased(Ease::Linear);
}

Tween Shake(Node& node, Vec2 reach, float seconds) {
  const auto shape = [=](Node& start) {
    return [=, rest = start.AnchoredPosition()](Node& now, float t) {
      now.SetAnchoredPosition(rest + reach * Wobble(t, 4));
    };
  };
  return Of(node, seconds, shape).Eased(Ease::Linear);
}

}  // namespace market
