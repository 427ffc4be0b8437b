// A flat view of the world: turns the pointer's place on the screen into a point of the world.
#pragma once

#include "engine/scene/Stage.h"

namespace market {

inline constexpr float kCanvasUnitsPerWorldUnit = 128;

inline Vec2 WorldPosition(const Node& node) { return node.CanvasPosition() / kCanvasUnitsPerWorldUnit; }
inline void SetWorldPosition(Node& node, Vec2 position) { node.SetCanvasPosition(position * kCanvasUnitsPerWorldUnit); }

class Camera : public Component {
 public:
  // Half the height of the view, in world units. Until it is set, the camera sees exactly the canvas.
  float OrthographicSize() const { return _size.value_or(HalfScreen() / kCanvasUnitsPerWorldUnit); }
  void SetOrthographicSize(float size) { _size = size; }

  // Screen points are in canvas units from the middle of the screen, as the pointer's are.
  Vec2 ScreenToWorld(Vec2 point) const { return WorldPosition(node()) + point * (OrthographicSize() / HalfScreen()); }
  Vec2 WorldToScreen(Vec2 point) const { return (point - WorldPosition(node())) * (HalfScreen() / OrthographicSize()); }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  static float HalfScreen() { return Stage::Root().Size().y / 2; }

  std::optional<float> _size;
};

}  // namespace market
