// Components for a camera's node: one fits the view to the screen's shape and one follows a target up and down.
#pragma once

#include "engine/scene/Node.h"

namespace market {

class CameraAdaption : public Component {
 public:
  int screenWidth = 720, screenHight = 1280;
  // Keeps the visible width that of the design, on a screen of any shape.
  bool AdaptAccordToWidth = false;

 private:
  void Configure(const Attributes& attributes) override;
  void OnStart() override;
};

class CameraFollow : public Component {
 public:
  enum class MoveType { None, Lerp };

  MoveType moveType = MoveType::None;

  void SetTarget(Node* target) { _target = target; }
  // The screen's height at the design's width, as it was when first asked for.
  float GetScreenHeight();
  float GetOffsetY() { return GetScreenHeight() / 100 * 0.3f; }

 private:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void LateUpdate() override;

  std::string _targetPath;
  Weak<Node> _target;
  std::optional<float> _screenHeight;
};

// Mirrors its node's place in the world, for looking at in a debugger.
class ShowUIWorldPos : public Component {
 public:
  Vec2 position;

 private:
  void Update() override;
};

}  // namespace market
