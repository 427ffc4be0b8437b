/*
 * CameraAdaption scales the camera's orthographic size at start, CameraFollow moves its node
 * vertically towards a target, and ShowUIWorldPos copies its node's position on each update.
 */
#include "framework/scene/CameraRigs.h"

#include "engine/scene/Camera.h"

namespace market {

REGISTER_COMPONENT(CameraAdaption);
REGISTER_COMPONENT(CameraFollow);
REGISTER_COMPONENT(ShowUIWorldPos);

constexpr float kFollowRate = 0.05f;

void CameraAdaption::Configure(const Attributes& attributes) {
  attributes.Read("width", screenWidth);
  attributes.Read("height", screenHight);
  attributes.Read("adapt", AdaptAccordToWidth);
}

void CameraAdaption::OnStart() {
  if (!AdaptAccordToWidth) return;
  Camera& camera = Find<Camera>("");
  const Vec2 screen = Stage::Root().Size();
  // For a 720 by 1280 design on a 1080 by 2400 screen, size 5 becomes 5 * 720 / 1280 * 2400 / 1080
  // = 6.25. Starting from the size matters: the two ints divided alone would give 0.
  camera.SetOrthographicSize(camera.OrthographicSize() * screenWidth / screenHight * screen.y / screen.x);
}

float CameraFollow::GetScreenHeight() {
  const Vec2 screen = Stage::Root().Size();
  // A 1080 by 2400 screen at width 720 gives 1600, kept even if the screen changes later.
  if (!_screenHeight) _screenHeight = screen.y / screen.x * Find<CameraAdaption>("").screenWidth;
  return *_screenHeight;
}

void CameraFollow::Configure(const Attributes& attributes) {
  attributes.Read("target", _targetPath);
  attributes.Read("move", moveType, {{"none", MoveType::None}, {"lerp", MoveType::Lerp}});
}

void CameraFollow::OnCreate() {
  if (!_targetPath.empty()) _target = Find(_targetPath);
}

void CameraFollow::LateUpdate() {
  if (!_target) return;
  // None still follows, jumping the whole way; Lerp closes 5% of the gap per call, so 10 becomes
  // 9.5, then 9.025.
  const float rate = moveType == MoveType::Lerp ? kFollowRate : 1;
  SetWorldPosition(node(), {0, Lerp(WorldPosition(node()).y, WorldPosition(*_target).y, rate)});
}

void ShowUIWorldPos::Update() { position = WorldPosition(node()); }

}  // namespace market
