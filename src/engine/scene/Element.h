// A template's XML as plain data, and the resolving of its includes, parameters and repeats.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace market {

struct Element {
  struct Attribute {
    std::string name, value;
  };

  std::string tag, content;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  std::shared_ptr<const std::string> file;
  int line = 0;

  static Element Parse(std::string_view xml, const std::string& file);

  // The element must come out as exactly one element.
  Element Expanded(AssetSource& source) const;

  const std::string* Find(std::string_view name) const;
  const std::string& Require(std::string_view name) const;
  [[noreturn]] void Fail(std::string_view problem) const;
};

struct Theme {
  std::map<std::string, std::string, std::less<>> colors;
  std::map<std::string, Element, std::less<>> styles;
};

}  // namespace market
