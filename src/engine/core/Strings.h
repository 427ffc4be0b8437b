// Text helpers. Texts are UTF-8 and are counted in code points.
#pragma once

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace market {

// One value for a placeholder of Format.
struct FormatArg {
  template <class T>
  FormatArg(const T& v) {
    if constexpr (std::is_floating_point_v<T>) {
      value = v;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      value = static_cast<std::int64_t>(v);
    } else {
      value = std::string_view(v);
    }
  }

  std::variant<std::int64_t, float, double, std::string_view> value;
};

std::string FormatWith(std::string_view pattern, std::initializer_list<FormatArg> args);

// Fills "{0}" (numbers in their shortest form), "{0:d2}" (at least two digits) and "{0:f2}" (two decimals).
// Patterns also come from tables, so a placeholder that cannot be filled simply stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatWith(pattern, {FormatArg(args)...});
}

// Keeps empty pieces: "a||b" gives three.
std::vector<std::string> Split(std::string_view text, char separator);
// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);
std::string_view Trim(std::string_view text);

// The number that the whole text spells, blanks around it aside.
template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
inline int CodePointCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

}  // namespace market
