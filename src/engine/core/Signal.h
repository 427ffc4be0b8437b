// An ordered list of listeners, each of which is dropped with its owner.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Owner.h"

namespace market {

// Counts the listeners of all signals, so that leaks show.
class ListenerCensus {
 public:
  ListenerCensus() { ++_count; }
  ListenerCensus(const ListenerCensus&) = delete;
  ~ListenerCensus() { --_count; }

  static int Count() { return _count; }

 private:
  static inline int _count = 0;
};

template <class... Args>
class Signal {
 public:
  // `listener` is a lambda or a method of `owner`.
  template <class F>
  void Connect(Owner& owner, F listener) {
    DropDead();
    _slots.push_back(std::make_shared<Slot>(owner, owner.Guard(std::move(listener))));
  }

  // Removes all that `owner` connected.
  void Disconnect(const Owner& owner) {
    std::erase_if(_slots, [&](const auto& slot) { return slot->owner.Get() == &owner; });
  }

  void Clear() { _slots.clear(); }

  // Calls the listeners as they stood when it began; one that throws does not keep the others from being called.
  void Emit(Args... args) {
    DropDead();
    for (const auto& slot : std::vector(_slots)) Contained([&] { slot->call(args...); });
  }

 private:
  struct Slot {
    Slot(Owner& owner, std::function<void(Args...)> call) : owner(owner), call(std::move(call)) {}

    Weak<Owner> owner;
    std::function<void(Args...)> call;
    [[no_unique_address]] ListenerCensus census;
  };

  void DropDead() {
    std::erase_if(_slots, [](const auto& slot) { return !slot->owner; });
  }

  std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace market
