// The settings that a template gives to a node or component. An attribute that nothing reads is an error.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"

namespace market {

class Template;
struct Element;

class Attributes {
 public:
  Attributes(const Element& element, const Template& origin);

  // Leaves `value` alone, and answers false, if the attribute is absent. Reads bool, int, float, std::string, Vec2 (one
  // number serves for both), Insets, Color, SpritePtr, and std::vector of int, float, std::string or SpritePtr.
  template <class T>
  bool Read(std::string_view name, T& value) const {
    const std::string* text = Take(name);
    // An empty value counts as absent, so that a template's parameter can be optional.
    if (!text || (text->empty() && !std::is_same_v<T, std::string>)) return false;
    Convert(name, *text, value);
    return true;
  }

  template <class T>
  bool Read(std::string_view name, T& value, std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const std::string* text = Take(name);
    if (!text || text->empty()) return false;
    for (const auto& [word, choice] : choices) {
      if (word == *text) return value = choice, true;
    }
    Reject(name, *text);
  }

  template <class T>
  T Get(std::string_view name, T fallback = {}) const {
    Read(name, fallback);
    return fallback;
  }

  // Reads a value from elsewhere than an attribute, as a keyframe's is.
  template <class T>
  T Value(std::string_view name, std::string_view text) const {
    T value{};
    Convert(name, text, value);
    return value;
  }

  std::string_view Tag() const;
  // The text between the element's tags.
  const std::string& Content() const;
  // The elements inside a component's element.
  std::vector<Attributes> Children() const;
  const Template& Origin() const { return *_origin; }

  // Both throw, naming the file and line.
  [[noreturn]] void Fail(std::string_view problem) const;
  void RejectUnread() const;

 private:
  const std::string* Take(std::string_view name) const;
  [[noreturn]] void Reject(std::string_view name, std::string_view text) const;

  void Convert(std::string_view name, std::string_view text, bool& value) const;
  void Convert(std::string_view name, std::string_view text, int& value) const;
  void Convert(std::string_view name, std::string_view text, float& value) const;
  void Convert(std::string_view name, std::string_view text, std::string& value) const;
  void Convert(std::string_view name, std::string_view text, Vec2& value) const;
  void Convert(std::string_view name, std::string_view text, Insets& value) const;
  void Convert(std::string_view name, std::string_view text, Color& value) const;
  void Convert(std::string_view name, std::string_view text, SpritePtr& value) const;
  template <class T>
  void Convert(std::string_view name, std::string_view text, std::vector<T>& values) const {
    values.clear();
    for (const std::string_view word : Words(text)) values.push_back(Value<T>(name, word));
  }

  const Element* _element;
  const Element* _style = nullptr;
  const Template* _origin;
  mutable std::vector<bool> _read;
};

}  // namespace market
