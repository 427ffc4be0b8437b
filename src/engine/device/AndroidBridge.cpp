/*
 * Looks up Android classes through the attached finder and hands incoming messages to the
 * receivers registered for that object and method. Without a finder, a class counts as absent.
 */
#include "engine/device/AndroidBridge.h"

namespace market {

std::shared_ptr<AndroidObject> AndroidBridge::FindClass(const std::string& className) {
  const ClassFinder& finder = Get()._finder;
  auto found = finder ? finder(className) : nullptr;
  if (!found) throw std::runtime_error(Format("class {0} is absent", className));
  return found;
}

void AndroidBridge::Send(const std::string& object, const std::string& method, const std::string& text) {
  std::erase_if(_receivers, [](const Receiver& receiver) { return !receiver.owner; });
  bool heard = false;
  // Walks a copy, since a handler may call Listen and so move the list's elements.
  for (const Receiver& receiver : std::vector(_receivers)) {
    if (receiver.object != object || receiver.method != method) continue;
    heard = true;
    Contained([&] { receiver.handle(text); });
  }
  if (!heard) Log::Warning("nobody listens for the message {0} to {1}", method, object);
}

}  // namespace market
