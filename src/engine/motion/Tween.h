// Tweens are plain values that describe a change over time; nothing happens until a component plays one.
//
//   _pop = Play(ScaleTo(*content, 1, 0.2f).Eased(Ease::OutBack).Then([this] { Ready(); }));
//   Play(Sequence().Append(MoveTo(card, slot, 0.3f)).Join(FadeTo(card, 0, 0.3f)).Wait(0.1f).Call(done));
//
// A step takes its start value when its time comes, and does nothing once its target is destroyed.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "engine/motion/Ease.h"

namespace market {

class Graphic;
class Image;
class Node;

class [[nodiscard]] Tween {
 public:
  static constexpr int kForever = -1;

  using Apply = std::function<void(float progress)>;

  Tween() = default;
  // `begin` runs when the tween's time comes, and gives the function that applies the eased progress.
  Tween(float seconds, std::function<Apply()> begin) : _length(seconds), _begin(std::move(begin)) {}

  // Every setting changes this tween and returns it, so calls chain and a sequence can also be built in a loop.
  Tween& Eased(Ease ease);  // OutQuad unless said otherwise
  Tween& Delayed(float seconds);
  Tween& Loops(int count);
  Tween& Yoyo(int count);  // like Loops, but every second pass runs backwards; not for sequences
  Tween& Then(Action done);

  Tween& Append(Tween step);  // after everything so far
  Tween& Join(Tween step);    // together with the step appended last
  Tween& Insert(float at, Tween step);
  Tween& Wait(float seconds);
  Tween& Call(Action call);
  Tween& CallAt(float at, Action call);

  // Delay and loops included.
  float Duration() const;

  // Hands over the Then callback, for a player that calls it itself.
  Action TakeDone() { return std::exchange(_done, {}); }
  bool Endless() const { return _loops == kForever; }

  // Moves forward to `time`; gives up half-way as soon as `live` turns false. Answers whether the end was reached.
  bool Advance(float time, const std::function<bool()>& live);

 private:
  void AdvancePass(float time, bool last, const std::function<bool()>& live);
  void Rewind();

  float _length = 0, _delay = 0, _lastAppend = 0;
  float _at = 0;  // within the sequence that holds it
  Ease _ease = Ease::OutQuad;
  int _loops = 1, _pass = 0;
  bool _yoyo = false, _ended = false;
  std::function<Apply()> _begin;
  Apply _apply;
  Action _done;
  std::vector<Tween> _steps;
};

inline Tween Sequence() { return {}; }

Tween Between(float from, float to, float seconds, std::function<void(float)> set);

// Positions are local, as Node::Position.
Tween MoveTo(Node& node, Vec2 position, float seconds);
Tween MoveXTo(Node& node, float x, float seconds);
Tween MoveYTo(Node& node, float y, float seconds);
Tween MoveAnchoredTo(Node& node, Vec2 position, float seconds);
Tween MoveOnCanvasTo(Node& node, Vec2 position, float seconds);
// A move that arcs `height` above the straight line.
Tween JumpTo(Node& node, Vec2 position, float height, float seconds);
Tween ScaleTo(Node& node, Vec2 scale, float seconds);
Tween ScaleTo(Node& node, float scale, float seconds);
Tween RotateTo(Node& node, float degrees, float seconds);
Tween ResizeTo(Node& node, Vec2 size, float seconds);
// The opacity of a node with all below it, and the alpha of one graphic.
Tween FadeTo(Node& node, float opacity, float seconds);
Tween FadeTo(Graphic& graphic, float alpha, float seconds);
Tween TintTo(Graphic& graphic, Color color, float seconds);
Tween FillTo(Image& image, float fill, float seconds);
// Both swing about the start value and come to rest on it. Finish a running one before playing the next.
Tween Punch(Node& node, float scale, float seconds);
Tween Shake(Node& node, Vec2 reach, float seconds);

}  // namespace market
