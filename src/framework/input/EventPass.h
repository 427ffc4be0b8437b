// Tells the nodes that lie beneath the one being pointed at when the pointer enters or leaves them.
#pragma once

#include "engine/ui/Pointer.h"

namespace market {

class EventPass : public Component, public PressHandler, public DragHandler, public HoverHandler {
  void OnPointerDown(PointerEvent& event) override { Pass(event); }
  void OnPointerUp(PointerEvent& event) override { Pass(event); }
  void OnClick(PointerEvent& event) override { Pass(event); }
  void OnBeginDrag(PointerEvent& event) override { Pass(event); }
  void OnDrag(PointerEvent& event) override { Pass(event); }
  void OnEndDrag(PointerEvent& event) override { Pass(event); }
  void OnPointerEnter(PointerEvent& event) override { Pass(event); }
  void OnPointerExit(PointerEvent& event) override { Pass(event); }

  void Pass(PointerEvent& event);

  std::vector<Weak<Node>> _lastCasts;
  bool _passing = false;
};

}  // namespace market
