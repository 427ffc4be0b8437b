/*
 * Answers the game's questions about its machine through the environment, SDL and system calls.
 * Most methods work on the one running Device, whose kind decides how far they go: a headless one
 * keeps its clipboard in a member and opens no browser. What the game asks for is recorded on both
 * kinds.
 */
#include "engine/device/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <span>

#include "engine/core/Log.h"

namespace market {
namespace {

constexpr char kApplicationName[] = "xunxunwang-supermarket";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string MachineIdentity() {
  std::string id;
  if (std::ifstream("/etc/machine-id") >> id) return id;
  // One byte more than gethostname may fill stays zero, so even a name that was cut short is
  // terminated.
  std::array<char, 256> host{};
  gethostname(host.data(), host.size() - 1);
  return host.data();
}

}  // namespace

std::string Device::DefaultDataFolder() {
  std::string base = Environment("XDG_DATA_HOME");
  // A folder that is unset or relative is passed over; with no HOME either, the data lands below
  // the current directory.
  if (!base.starts_with('/')) {
    const std::string home = Environment("HOME");
    base = (home.empty() ? "." : home) + "/.local/share";
  }
  return base + "/" + kApplicationName;
}

std::string Device::Version() { return MARKET_VERSION; }

std::string Device::UniqueId() {
  // A headless device adds nothing to the name, so its id is the same on every machine.
  const std::string seed = kApplicationName + (Get()._kind == Kind::Desktop ? MachineIdentity() : "");
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(seed.data()), seed.size(), digest.data());
  // The format applies to each of the first 16 bytes, and two digits apiece make 32.
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(16), ""));
}

std::string Device::Clipboard() {
  if (Get()._kind == Kind::Headless) return Get()._clipboard;
  // SDL allocates this text, so it has to go back through SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Device::SetClipboard(const std::string& text) {
  if (Get()._kind == Kind::Headless) {
    Get()._clipboard = text;
  } else if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warning("cannot reach the clipboard: {0}", SDL_GetError());
  }
}

void Device::OpenAddress(const std::string& address) {
  // The desktop's opener would just as well run a local file.
  if (!address.starts_with("http://") && !address.starts_with("https://")) {
    return Log::Warning("refused to open \"{0}\": not a web address", address);
  }
  // Recorded before the attempt, so an address that fails to open is listed too.
  Get()._requests.addresses.push_back(address);
  if (Get()._kind == Kind::Desktop && SDL_OpenURL(address.c_str()) != 0) {
    Log::Warning("cannot open {0}: {1}", address, SDL_GetError());
  }
}

void Device::RequestPermissions(const std::vector<std::string>& names) {
  Get()._requests.permissions.insert(names.begin(), names.end());
}

// Loopback counts: a server may well run on this machine.
bool Device::NetworkReachable() {
  if (Get()._airplaneMode) return false;
  ifaddrs* interfaces = nullptr;
  // When the interfaces cannot be listed, the network counts as reachable.
  if (Get()._kind == Kind::Headless || getifaddrs(&interfaces) != 0) return true;
  bool up = false;
  for (const ifaddrs* each = interfaces; each && !up; each = each->ifa_next) up = each->ifa_flags & IFF_UP;
  freeifaddrs(interfaces);
  return up;
}

Rect Device::SafeArea() {
  const Insets& cutouts = Get()._cutouts;
  // Given by two corners: a 720 by 1280 display with only a top cutout of 80 gives (0, 0) to (720,
  // 1200).
  return {{cutouts.left, cutouts.bottom}, DisplaySize() - Vec2{cutouts.right, cutouts.top}};
}

}  // namespace market
