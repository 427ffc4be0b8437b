// Turns the pointer and the keyboard into events on nodes, and remembers their state for code that polls.
#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/ui/Pointer.h"

namespace market {

class Input : public Service<Input> {
 public:
  // ---- Fed by the window or the harness between frames, in canvas units

  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  // Ends a press without a click, as when the window loses focus.
  void PointerCancel();
  void Wheel(Vec2 notches);
  void KeyDown(Key key);
  void KeyUp(Key key);
  void TextInput(std::string_view text);
  void Composition(std::string_view text);
  void EndFrame();

  // ---- Polled

  Vec2 PointerPosition() const { return _event.position; }
  bool PointerHeld() const { return _held; }
  bool PointerWentDown() const { return _wentDown; }
  bool PointerWentUp() const { return _wentUp; }
  bool KeyWentDown(Key key) const;
  bool KeyWentUp(Key key) const;

  // The front-most hittable node at a point, and all of them from front to back.
  static Node* HitTest(Vec2 position);
  static std::vector<Node*> HitAll(Vec2 position);
  // The node that a press at this point would be given to.
  static Node* PressTarget(Vec2 position);

  Node* Selected() const { return _selected.Get(); }
  void Select(Node* node);

 private:
  void Track(Vec2 position);
  void Release(bool mayClick);

  PointerEvent _event;
  Weak<Node> _pressed, _dragged, _selected;
  std::vector<Weak<Node>> _hovered;
  std::vector<Key> _keysDown, _keysUp;
  bool _held = false, _dragging = false, _wentDown = false, _wentUp = false;
};

}  // namespace market
