// The way to the Android side of the application and back. A desktop has no such side, so there every class is absent.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Signal.h"

namespace market {

using AndroidArgument = std::variant<int, std::string>;

// A class or an object on the Android side. Both operations throw when they fail.
class AndroidObject {
 public:
  virtual ~AndroidObject() = default;

  // Calls a static method of a class, or an instance method of an object.
  virtual void Call(const std::string& method, const std::vector<AndroidArgument>& arguments) = 0;
  virtual std::shared_ptr<AndroidObject> StaticField(const std::string& name) = 0;
};

class AndroidBridge : public Service<AndroidBridge> {
 public:
  using ClassFinder = std::function<std::shared_ptr<AndroidObject>(const std::string& className)>;

  // Throws when the class is absent.
  static std::shared_ptr<AndroidObject> FindClass(const std::string& className);

  // Has `handler` (a lambda or a method of `owner`, taking the message's text) answer for a method of a named object.
  template <class F>
  static void Listen(const std::string& object, const std::string& method, Owner& owner, F handler) {
    Get()._receivers.push_back({object, method, owner, owner.Guard(std::move(handler))});
  }

  // For the Android side, or a test that stands in for it.
  void Attach(ClassFinder finder) { _finder = std::move(finder); }
  // Delivers at once. A message that nobody listens for is logged as a warning.
  void Send(const std::string& object, const std::string& method, const std::string& text = {});

 private:
  struct Receiver {
    std::string object, method;
    Weak<Owner> owner;
    std::function<void(const std::string&)> handle;
  };

  ClassFinder _finder;
  std::vector<Receiver> _receivers;
};

}  // namespace market
