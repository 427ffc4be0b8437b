// Base of the engine's one-of-a-kind objects. The application owns them; everybody else reaches them through Get().
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace market {

template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static bool Exists() { return _current != nullptr; }
  static T& Get() {
    if (!_current) throw std::logic_error(std::string("service is not running: ") + typeid(T).name());
    return static_cast<T&>(*_current);
  }

 protected:
  Service() { _current = this; }
  ~Service() {
    if (_current == this) _current = nullptr;
  }

 private:
  static inline Service* _current = nullptr;
};

}  // namespace market
