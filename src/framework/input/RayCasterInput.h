// Reports the pointer's ray entering, staying on, leaving and clicking colliders. Its owner casts once a frame.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"

namespace market {

class RayCasterInput {
 public:
  Signal<Node&> OnRayEnter, OnRayStay, OnRayExit, OnRayClick;

  // The layer is that of the flat colliders; solid ones are hit on any.
  void Init(Camera& camera, int layer);

  void CastMouseRay();
  // Follows the pointer only while it is held, and not if it went down on a solid collider of the interface's layer.
  void CastMouseRay2D();

 private:
  Vec2 PointerInWorld() const;
  Node* FlatUnderPointer() const;
  void CollisionProcess(Node* current, Weak<Node>& previous);

  Weak<Camera> _camera;
  Weak<Node> _previous, _previous2D, _clicked;
  unsigned _layerMask = 0;
  bool _isDrag = false;
};

}  // namespace market
