/*
 * Decodes a UTF-8 text, takes out its tags and notes for each character left the innermost open
 * color and size. What stands between two brackets is offered to one stack for each tag name, and
 * if neither takes it, it stays as text. The stacks know nothing of each other, so tags of
 * different names may overlap.
 */
#include "engine/text/RichText.h"

#include "engine/core/Strings.h"

namespace market {
namespace {

std::optional<Color> ReadColor(std::string_view text) {
  static constexpr std::pair<std::string_view, unsigned> kNamed[] = {
      {"black", 0x000000}, {"white", 0xFFFFFF}, {"grey", 0x808080},   {"red", 0xFF0000},
      {"green", 0x008000}, {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}};
  for (const auto& [name, rgb] : kNamed) {
    if (name == text) return Color::Hex(rgb);
  }

  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  unsigned value = 0;
  const char* const end = text.data() + text.size();
  // The number must use up the whole text: "#12G456" stops at the G and is refused.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // Nine characters carry alpha in the last two digits: "#FF000080" is red with alpha 128/255.
  return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 255) / 255);
}

std::optional<float> ReadSize(std::string_view text) {
  constexpr float kLargest = 500;
  const std::optional<float> size = Parse<float>(text);
  // The comparisons also refuse a size that is not a number.
  return size && *size > 0 && *size <= kLargest ? size : std::nullopt;
}

// The values of the tags of one name that are open.
template <class T>
class OpenTags {
 public:
  using Reader = std::optional<T> (*)(std::string_view);

  OpenTags(std::string_view name, Reader read) : _name(name), _read(read) {}

  // `tag` is what stands between the angle brackets.
  bool Take(std::string_view tag) {
    if (tag.starts_with('/') && tag.substr(1) == _name) {
      // A closing tag with nothing open is still taken, so it does not show in the text.
      if (!_values.empty()) _values.pop_back();
      return true;
    }
    // The equals sign must follow at once, so "colors=red" is no color tag.
    if (!tag.starts_with(_name) || !tag.substr(_name.size()).starts_with('=')) return false;
    const std::optional<T> value = _read(tag.substr(_name.size() + 1));
    if (value) _values.push_back(*value);
    return value.has_value();
  }

  std::optional<T> Innermost() const { return _values.empty() ? std::nullopt : std::optional(_values.back()); }

 private:
  std::string_view _name;
  Reader _read;
  std::vector<T> _values;
};

}  // namespace

RichText RichText::Read(std::string_view text, bool tags) {
  const std::u32string decoded = DecodeUtf8(text);
  const std::u32string_view all = decoded;
  OpenTags<Color> colors("color", ReadColor);
  OpenTags<float> sizes("size", ReadSize);

  RichText result;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Drops the "\r" of a pair; the next turn adds the "\n".
    if (all.substr(i).starts_with(U"\r\n")) continue;
    if (tags && all[i] == '<') {
      // Another "<" before the ">" makes this one plain text: "a<b<size=20>" keeps "a<b" and still
      // reads the tag.
      if (const std::size_t end = all.find_first_of(U"<>", i + 1); end != all.npos && all[end] == '>') {
        if (const std::string tag = EncodeUtf8(all.substr(i + 1, end - i - 1)); colors.Take(tag) || sizes.Take(tag)) {
          i = end;
          continue;
        }
      }
    }
    result.characters += all[i] == '\r' ? U'\n' : all[i];
    result.looks.push_back({colors.Innermost(), sizes.Innermost()});
  }
  return result;
}

}  // namespace market
