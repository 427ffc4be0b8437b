// Pointer and keyboard events, and the interfaces through which components receive them. An event goes to the node that
// was hit or else its nearest ancestor with a handler of that kind, and there to all such components.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace market {

struct PointerEvent {
  static constexpr int kMouse = -1;

  int id = kMouse;
  Vec2 position, pressPosition;  // on the canvas
  Vec2 delta;                    // since the previous event, in canvas units; for a wheel, in notches
  Weak<Node> hit;                // what lies under the pointer now
  bool used = false;             // set in OnPointerDown to keep the press from becoming a click or a drag
};

struct PressHandler {
  virtual void OnPointerDown(PointerEvent&) {}
  virtual void OnPointerUp(PointerEvent&) {}  // also when a drag takes the press away
  virtual void OnClick(PointerEvent&) {}
};

struct DragHandler {
  virtual void OnPotentialDrag(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}
};

struct DropHandler {
  virtual void OnDrop(PointerEvent&) = 0;
};

// Told when the pointer enters or leaves the node or anything below it.
struct HoverHandler {
  virtual void OnPointerEnter(PointerEvent&) {}
  virtual void OnPointerExit(PointerEvent&) {}
};

struct WheelHandler {
  virtual void OnWheel(PointerEvent&) = 0;
};

enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Paste };

// A press selects the node; it then gets the keyboard until a press lands elsewhere.
struct SelectHandler {
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnUpdateSelected() {}
  virtual void OnKey(Key) {}
  virtual void OnTextInput(std::string_view) {}
  // The input method's text that is not yet committed.
  virtual void OnComposition(std::string_view) {}
};

// Lets the pointer through some parts of its node and of all below it.
struct HitFilter {
  virtual bool TakesHit(Vec2 canvasPoint) const = 0;
};

}  // namespace market
