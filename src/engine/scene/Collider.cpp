/*
 * Finds the collider that a ray into the screen hits, by testing the point, turned into canvas
 * units, against the rectangle of each active collider.
 */
#include "engine/scene/Collider.h"

#include "engine/scene/Camera.h"

namespace market {

REGISTER_COMPONENT(Collider);
REGISTER_COMPONENT(Collider2D);

namespace {

// Among equals, the one drawn last.
template <class T>
T* Nearest(Vec2 worldPoint, unsigned layerMask) {
  T* nearest = nullptr;
  for (T* collider : Stage::Root().GetAllBelow<T>()) {
    // Masking with 31 keeps the shift within the 32 bits, so layer 33 answers to bit 1.
    const bool hit = (layerMask >> (collider->layer & 31) & 1) != 0 &&
                     collider->node().Contains(worldPoint * kCanvasUnitsPerWorldUnit);
    // Colliders come in drawing order, so <= lets a later one replace its equal.
    if (hit && (!nearest || collider->depth <= nearest->depth)) nearest = collider;
  }
  return nearest;
}

}  // namespace

void ColliderBase::Configure(const Attributes& attributes) {
  attributes.Read("layer", layer);
  attributes.Read("depth", depth);
}

Collider* Collider::Cast(Vec2 worldPoint, unsigned layerMask) { return Nearest<Collider>(worldPoint, layerMask); }

Collider2D* Collider2D::Cast(Vec2 worldPoint, unsigned layerMask) { return Nearest<Collider2D>(worldPoint, layerMask); }

}  // namespace market
