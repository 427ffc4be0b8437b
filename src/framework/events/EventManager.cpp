/*
 * Keeps the listeners of each event id in order of registration and calls them when the event is
 * raised. Adding and delivering both go through LiveListeners, which checks the payload type and
 * sweeps out listeners whose owner is gone.
 */
#include "framework/events/EventManager.h"

namespace market {

void EventManager::RemoveEventListeners(const Owner* owner) {
  // RemoveAll empties lists but erases no map entry, so this loop's iterators stay valid.
  for (const auto& [id, event] : _events) RemoveAll(id, owner);
}

void EventManager::Execute(const std::function<bool()>& match, const Action& action) {
  if (match()) Invoke(action);
}

EventManager::Listeners& EventManager::LiveListeners(EventId id, const std::type_info& signature) {
  // The first use of an id, even a raise that nobody hears, fixes its payload type.
  EventInfo& event = _events.try_emplace(id, EventInfo{&signature}).first->second;
  if (*event.signature != signature) throw std::logic_error(Format("event {0} is used with two payloads", id.name));
  std::erase_if(event.listeners, [](const auto& listener) { return !listener->owner; });
  return event.listeners;
}

void EventManager::Add(EventId id, const std::type_info& signature, std::shared_ptr<Listener> listener) {
  LiveListeners(id, signature).push_back(std::move(listener));
}

void EventManager::RemoveLast(EventId id, const Owner* owner, const std::function<bool(const std::any&)>& isMethod) {
  const auto event = _events.find(id);
  if (event == _events.end()) return;
  Listeners& listeners = event->second.listeners;
  const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const auto& listener) {
    return listener->owner.Get() == owner && isMethod(listener->method);
  });
  // A reverse iterator's base() lies one element further on, hence the step before converting.
  if (last != listeners.rend()) listeners.erase(std::next(last).base());
}

void EventManager::RemoveAll(EventId id, const Owner* owner) {
  const auto event = _events.find(id);
  if (event == _events.end()) return;
  std::erase_if(event->second.listeners,
                [&](const auto& listener) { return !listener->owner || listener->owner.Get() == owner; });
}

void EventManager::Deliver(EventId id, const std::type_info& signature, const void* payload) {
  // A copy, because a handler may add or remove listeners while the loop runs.
  const Listeners snapshot = LiveListeners(id, signature);
  for (const auto& listener : snapshot) Contained([&] { listener->call(payload); });
}

}  // namespace market
