// The event bus. Raising an event calls, at once and in the order they registered, those who were listening then.
//
//   EventManager::Instance().AddEventListener(Events::StaffAction, this, &StaffWidget::OnAction);
//   Raise(Events::StaffAction, 1);
#pragma once

#include <any>
#include <map>
#include <tuple>

#include "engine/core/Signal.h"
#include "framework/core/SingletonMono.h"
#include "framework/events/Events.h"

namespace market {

class EventManager : public SingletonMono<EventManager> {
 public:
  // `handler` is a lambda or a method of `owner`, and takes the whole payload or nothing. It goes with its owner.
  template <class... Payload, class F>
  void AddEventListener(EventKey<Payload...> key, Owner* owner, F handler) {
    auto listener = std::make_shared<Listener>();
    listener->owner = owner;
    if constexpr (std::is_member_function_pointer_v<F>) listener->method = handler;
    listener->call = [call = owner->Guard(std::move(handler))]([[maybe_unused]] const void* payload) mutable {
      if constexpr (std::is_invocable_v<decltype(call)&, const Payload&...>) {
        std::apply(call, *static_cast<const std::tuple<const Payload&...>*>(payload));
      } else {
        call();
      }
    };
    Add(key.id, typeid(key), std::move(listener));
  }

  // Takes out the last registration of this method for this owner.
  template <class... Payload, class Self, class Method>
  void RemoveEventListener(EventKey<Payload...> key, const Owner* owner, Method Self::*method) {
    RemoveLast(key.id, owner, [method](const std::any& other) {
      const auto* same = std::any_cast<Method Self::*>(&other);
      return same && *same == method;
    });
  }

  // Takes out all that the owner registered, under one key or under any.
  template <class... Payload>
  void RemoveEventListeners(EventKey<Payload...> key, const Owner* owner) {
    RemoveAll(key.id, owner);
  }
  void RemoveEventListeners(const Owner* owner);

  // A listener that throws is logged and does not keep the others from being called.
  template <class... Payload>
  void EventTrigger(EventKey<Payload...> key, const std::type_identity_t<Payload>&... payload) {
    const std::tuple<const Payload&...> packed(payload...);
    Deliver(key.id, typeid(key), &packed);
  }

  void Clear() { _events.clear(); }
  static void Execute(const std::function<bool()>& match, const Action& action);

 private:
  struct Listener {
    Weak<Owner> owner;
    std::any method;
    std::function<void(const void* payload)> call;
    [[no_unique_address]] ListenerCensus census;
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;
  struct EventInfo {
    const std::type_info* signature;
    Listeners listeners;
  };

  Listeners& LiveListeners(EventId id, const std::type_info& signature);
  void Add(EventId id, const std::type_info& signature, std::shared_ptr<Listener> listener);
  void RemoveLast(EventId id, const Owner* owner, const std::function<bool(const std::any&)>& isMethod);
  void RemoveAll(EventId id, const Owner* owner);
  void Deliver(EventId id, const std::type_info& signature, const void* payload);

  std::map<EventId, EventInfo> _events;
};

template <class... Payload>
void Raise(EventKey<Payload...> key, const std::type_identity_t<Payload>&... payload) {
  EventManager::Instance().EventTrigger(key, payload...);
}

}  // namespace market
