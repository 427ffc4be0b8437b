// Makes a node's rectangle something that a ray into the screen can hit. Solid and flat ones never meet the same ray.
#pragma once

#include "engine/scene/Node.h"

namespace market {

class ColliderBase : public Component {
 public:
  static constexpr unsigned kAllLayers = ~0u;

  int layer = 0;    // 0 to 31
  float depth = 0;  // along the ray: the smallest is hit first

 protected:
  void Configure(const Attributes& attributes) override;
};

struct Collider : ColliderBase {
  // The nearest active one at a point of the world, among the layers whose bits are set.
  static Collider* Cast(Vec2 worldPoint, unsigned layerMask = kAllLayers);
};

struct Collider2D : ColliderBase {
  static Collider2D* Cast(Vec2 worldPoint, unsigned layerMask = kAllLayers);
};

}  // namespace market
