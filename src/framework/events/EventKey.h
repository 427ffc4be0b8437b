// The name of an event together with the types of its payload, so that the compiler checks senders and listeners.
#pragma once

#include <compare>
#include <string_view>

namespace market {

// A text, or a member of the enumeration of that name.
struct EventId {
  std::string_view name;
  int member = -1;

  constexpr auto operator<=>(const EventId&) const = default;
};

template <class... Payload>
struct EventKey {
  consteval explicit EventKey(std::string_view name) : id{name} {}
  template <class Enum>
  consteval EventKey(std::string_view enumeration, Enum member) : id{enumeration, static_cast<int>(member)} {}

  EventId id;
};

}  // namespace market
