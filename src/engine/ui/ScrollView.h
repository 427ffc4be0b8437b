// Scrolls a content node inside a clipped viewport along one axis, with inertia, elastic ends and the mouse wheel.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"

namespace market {

class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  // Raised at the end of any frame in which the content moved, whoever moved it.
  Signal<> Scrolled;

  bool Horizontal() const { return _horizontal; }
  Node& Viewport() const { return Find(_viewportPath); }
  Node& Content() const { return Viewport().Find(_contentPath); }

  // How far the content is scrolled from its top or left end, and how far it can be.
  float Offset() const;
  float MaxOffset() const;
  // Clamped to the content; stops any glide.
  void ScrollTo(float offset);
  // Scrolls just far enough to show the whole of a node of the content.
  void Reveal(const Node& item);
  void StopMovement() { _velocity = 0; }
  // A locked view ignores drags and the wheel.
  void SetLocked(bool locked) { _locked = locked; }

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnPotentialDrag(PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent&) override { _dragging = false; }
  void OnWheel(PointerEvent& event) override;

 private:
  float Along(Vec2 v) const { return _horizontal ? -v.x : v.y; }
  void Place(float offset);
  void Glide(float seconds);

  std::string _viewportPath = "Viewport", _contentPath = "Content";
  bool _horizontal = false, _dragging = false, _locked = false;
  float _velocity = 0, _dragOrigin = 0, _lastOffset = 0;
};

}  // namespace market
