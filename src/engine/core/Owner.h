// Lifetime: whatever is deferred belongs to an Owner and is dropped with it.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace market {

using Action = std::function<void()>;

// Calls a callback that may be empty.
template <class... Params, class... Args>
void Invoke(const std::function<void(Params...)>& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

template <class T>
class Weak;

class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner() { Retire(); }

  bool Alive() const { return *_alive; }

  // Makes a callback that does nothing once this owner is gone, from a lambda or from one of the owner's own methods.
  template <class F>
  auto Guard(F code) {
    return [ alive = _alive, code = Bound(std::move(code)) ]<class... Args>(
        Args && ... args) mutable requires std::is_invocable_v<decltype(Bound(std::declval<F>()))&, Args...> {
      if (*alive) code(std::forward<Args>(args)...);
    };
  }

 protected:
  // From here on handles read as empty and callbacks are skipped, though the object may linger until the frame ends.
  void Retire() { *_alive = false; }

 private:
  template <class>
  friend class Weak;
  friend class Node;  // retires its components along with itself

  template <class F>
  F Bound(F code) {
    return code;
  }
  template <class Self, class Method>
  auto Bound(Method Self::*method) {
    return std::bind_front(method, static_cast<Self*>(this));
  }

  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// A checked handle to an Owner that somebody else owns. Following an empty one throws.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* target) : _target(target), _alive(target ? target->_alive : nullptr) {}
  Weak(T& target) : Weak(&target) {}

  T* Get() const { return _alive && *_alive ? _target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) throw std::logic_error("followed a handle to something that is gone");
    return *_target;
  }
  bool operator==(const Weak& other) const { return Get() == other.Get(); }

 private:
  T* _target = nullptr;
  std::shared_ptr<const bool> _alive;
};

}  // namespace market
