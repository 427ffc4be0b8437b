// What a platform's own build would give a meaning to. On every platform that we ship to they do nothing.
#pragma once

#include <stdexcept>

#include "engine/ui/Pointer.h"

namespace market {

struct ByteCloudDb : Component {};
struct ByteInputField : Component {};
struct ClickableInputField : Component, PressHandler {};

struct ByteMenuBar : Component {
  Node& Rect() const { return node(); }
};

struct IOSDeviceIDTool {
  [[noreturn]] static std::string GetUUID() { throw std::runtime_error("Get_UUID_By_KeyChain is not available here"); }
};

}  // namespace market
