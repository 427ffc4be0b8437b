// What the game asks of the device it runs on.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace market {

class Device : public Service<Device> {
 public:
  enum class Kind {
    Desktop,
    Headless,  // touches nothing outside the process
  };

  // What the game has asked for so far, on either kind of device.
  struct Requests {
    int vibrations = 0;
    std::vector<std::string> addresses;
    std::set<std::string, std::less<>> permissions;
  };

  explicit Device(Kind kind = Kind::Headless) : _kind(kind) {}

  // "$XDG_DATA_HOME/xunxunwang-supermarket", or the same under "~/.local/share".
  static std::string DefaultDataFolder();

  // The application's version, such as "1.0.7".
  static std::string Version();
  // 32 hexadecimal digits that stay the same on this machine and reveal nothing about it.
  static std::string UniqueId();

  static std::string Clipboard();
  static void SetClipboard(const std::string& text);
  static void Vibrate() { ++Get()._requests.vibrations; }
  // Opens an http or https address in the player's browser. Any other is refused with a warning.
  static void OpenAddress(const std::string& address);

  // A desktop grants whatever is asked for.
  static bool HasPermission(std::string_view name) { return Get()._requests.permissions.contains(name); }
  static void RequestPermissions(const std::vector<std::string>& names);

  // Whether there is a network connection of any kind.
  static bool NetworkReachable();

  // In pixels from the bottom left. The window stands for the phone's display.
  static Vec2 DisplaySize() { return Get()._displaySize; }
  static Rect SafeArea();

  // The application ends once the frame is over.
  static void Quit() { Get()._quitRequested = true; }

  // For the application and for tests.
  bool QuitRequested() const { return _quitRequested; }
  const Requests& Requested() const { return _requests; }
  void SetDisplaySize(Vec2 pixels) { _displaySize = pixels; }
  void SetCutouts(Insets pixels) { _cutouts = pixels; }
  void SetAirplaneMode(bool on) { _airplaneMode = on; }

 private:
  Kind _kind;
  Vec2 _displaySize{720, 1280};
  Insets _cutouts;
  Requests _requests;
  std::string _clipboard;
  bool _airplaneMode = false;
  bool _quitRequested = false;
};

}  // namespace market
