/*
 * Turns the text of an element's attributes into typed values. Reading looks a name up with Take,
 * first on the element and then in its style, and Convert parses what it finds or throws through
 * Reject. Take marks the element's attributes as it finds them, so RejectUnread belongs after the
 * last read. The element and the template are held by pointer and must outlive the object.
 */
#include "engine/scene/Attributes.h"

#include "engine/assets/Template.h"
#include "engine/scene/Element.h"

namespace market {
namespace {

std::optional<Vec2> NamedPoint(std::string_view name) {
  static constexpr std::pair<std::string_view, Vec2> kPoints[] = {
      {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
      {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
  for (const auto& [word, point] : kPoints) {
    if (word == name) return point;
  }
  return std::nullopt;
}

// Takes six or eight hexadecimal digits, the last two of eight being alpha: #11223380 gives
// 0x112233 with alpha 128 / 255, about 0.5.
std::optional<Color> HexColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  unsigned value = 0;
  if (std::from_chars(text.data() + 1, text.data() + text.size(), value, 16).ptr != text.data() + text.size())
    return {};
  return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 255) / 255.0f);
}

}  // namespace

Attributes::Attributes(const Element& element, const Template& origin)
    : _element(&element), _origin(&origin), _read(element.attributes.size()) {
  // _style is still null here, so this finds only the element's own attribute. A style's own
  // "style" is never followed.
  const std::string* style = Take("style");
  if (!style || style->empty()) return;
  const auto& styles = origin.GetTheme().styles;
  const auto found = styles.find(*style);
  if (found == styles.end()) Reject("style", *style);
  _style = &found->second;
}

std::string_view Attributes::Tag() const { return _element->tag; }

const std::string& Attributes::Content() const { return _element->content; }

std::vector<Attributes> Attributes::Children() const {
  std::vector<Attributes> children;
  for (const Element& child : _element->children) children.emplace_back(child, *_origin);
  return children;
}

void Attributes::Fail(std::string_view problem) const { _element->Fail(problem); }

// Checks only the element's own attributes; a style may hold settings that this element has no use
// for.
void Attributes::RejectUnread() const {
  for (size_t i = 0; i < _read.size(); ++i) {
    if (!_read[i]) Fail(Format("<{0}> has no attribute {1}", Tag(), _element->attributes[i].name));
  }
}

// A name given twice is marked only at its first place, so RejectUnread reports the second. An
// empty value on the element is still returned, and hides the one in the style.
const std::string* Attributes::Take(std::string_view name) const {
  for (size_t i = 0; i < _read.size(); ++i) {
    if (_element->attributes[i].name != name) continue;
    _read[i] = true;
    return &_element->attributes[i].value;
  }
  return _style ? _style->Find(name) : nullptr;
}

void Attributes::Reject(std::string_view name, std::string_view text) const {
  Fail(Format("\"{0}\" is no value for {1}", text, name));
}

void Attributes::Convert(std::string_view name, std::string_view text, bool& value) const {
  if (text != "true" && text != "false") Reject(name, text);
  value = text == "true";
}

void Attributes::Convert(std::string_view name, std::string_view text, int& value) const {
  const auto number = Parse<int>(text);
  if (!number) Reject(name, text);
  value = *number;
}

void Attributes::Convert(std::string_view name, std::string_view text, float& value) const {
  const auto number = Parse<float>(text);
  if (!number || !std::isfinite(*number)) Reject(name, text);
  value = *number;
}

void Attributes::Convert(std::string_view, std::string_view text, std::string& value) const { value = text; }

void Attributes::Convert(std::string_view name, std::string_view text, Vec2& value) const {
  if (const auto point = NamedPoint(text)) {
    value = *point;
    return;
  }
  const auto numbers = Value<std::vector<float>>(name, text);
  if (numbers.empty() || numbers.size() > 2) Reject(name, text);
  // A single number is both front and back: "2" gives {2, 2}, and "2 3" gives {2, 3}.
  value = {numbers.front(), numbers.back()};
}

void Attributes::Convert(std::string_view name, std::string_view text, Insets& value) const {
  const auto n = Value<std::vector<float>>(name, text);
  if (n.size() != 1 && n.size() != 2 && n.size() != 4) Reject(name, text);
  // The remainder repeats a short list: "4 8" becomes 4, 8, 4, 8. The check above must refuse an
  // empty list first, or this would divide by zero.
  value = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

void Attributes::Convert(std::string_view name, std::string_view text, Color& value) const {
  const auto words = Words(text);
  if (words.empty() || words.size() > 2) Reject(name, text);
  std::string_view hex = words[0];
  if (!hex.starts_with('#')) {
    const auto& colors = _origin->GetTheme().colors;
    // A theme's colour must itself be hexadecimal, for its text is not looked up again.
    if (const auto named = colors.find(hex); named != colors.end()) hex = named->second;
  }
  const auto color = HexColor(hex);
  if (!color) Reject(name, text);
  value = words.size() == 2 ? color->WithAlpha(Value<float>(name, words[1])) : *color;
}

void Attributes::Convert(std::string_view, std::string_view text, SpritePtr& value) const {
  try {
    value = _origin->Source().Require<Sprite>(std::string(kSpriteFolder).append(text));
  } catch (const std::exception& error) {
    // Passes the loader's message on with the element's file and line.
    Fail(error.what());
  }
}

}  // namespace market
