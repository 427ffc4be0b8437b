// The text by which a member of an enumeration is shown to the player.
#pragma once

#include <string_view>

namespace market::EnumService {

// An enumeration takes part by declaring `std::string_view DescriptionOf(Enum)` beside itself.
template <class Enum>
std::string_view GetDescription(Enum member) {
  return DescriptionOf(member);
}

}  // namespace market::EnumService
