/*
 * Casts become enter, stay, exit and click signals by comparing the node hit now with the one hit
 * before. Solid colliders are followed on each CastMouseRay, flat ones from press to release. Init
 * must come first, as it supplies the camera.
 */
#include "framework/input/RayCasterInput.h"

#include "engine/ui/Input.h"

namespace market {

namespace {

constexpr int kInterfaceLayer = 5;

Node* NodeOf(const Component* collider) { return collider ? &collider->node() : nullptr; }

}  // namespace

void RayCasterInput::Init(Camera& camera, int layer) {
  _camera = camera;
  // Masking keeps the shift within 32 bits: layer 33 wraps to 1, giving mask 2.
  _layerMask = 1u << (layer & 31);
}

void RayCasterInput::CastMouseRay() { CollisionProcess(NodeOf(Collider::Cast(PointerInWorld())), _previous); }

void RayCasterInput::CastMouseRay2D() {
  const Input& input = Input::Get();
  if (input.PointerWentDown()) {
    const Collider* solid = Collider::Cast(PointerInWorld());
    if (_isDrag || (solid && solid->layer == kInterfaceLayer)) return;
    _isDrag = true;
    _clicked = FlatUnderPointer();
  }
  if (!_isDrag) return;
  if (input.PointerHeld()) CollisionProcess(FlatUnderPointer(), _previous2D);
  if (!input.PointerWentUp()) return;

  _isDrag = false;
  // Cleared so that the next press begins with an enter, not a stay.
  _previous2D = nullptr;
  Node* hit = FlatUnderPointer();
  if (!hit) return;
  // Only the nodes at press and release are compared, so moving off and back still clicks.
  if (hit == _clicked.Get()) OnRayClick.Emit(*hit);
  OnRayExit.Emit(*hit);
}

Vec2 RayCasterInput::PointerInWorld() const { return _camera->ScreenToWorld(Input::Get().PointerPosition()); }

Node* RayCasterInput::FlatUnderPointer() const { return NodeOf(Collider2D::Cast(PointerInWorld(), _layerMask)); }

void RayCasterInput::CollisionProcess(Node* current, Weak<Node>& previous) {
  Node* before = std::exchange(previous, current).Get();
  // Moving from A to B emits enter for B, then exit for A.
  if (current) (current == before ? OnRayStay : OnRayEnter).Emit(*current);
  if (before && before != current) OnRayExit.Emit(*before);
}

}  // namespace market
