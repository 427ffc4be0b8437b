/*
 * Finds the root that managers hang under, or makes one; OnCreate registers it and keeps its node
 * across scenes.
 */
#include "framework/core/ManagerRoot.h"

#include "engine/device/Device.h"
#include "engine/scene/Stage.h"

namespace market {

ManagerRoot& ManagerRoot::Current() {
  return _current ? *_current : Stage::Root().AddChild("GameRoot").Add<ManagerRoot>();
}

void ManagerRoot::ExitApp() { Device::Quit(); }

void ManagerRoot::OnCreate() {
  _current = this;
  Stage::Get().KeepAcrossScenes(node());
}

}  // namespace market
