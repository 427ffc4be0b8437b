// An XML description of a tree of nodes, from which any number of instances can be built. See docs/templates.md.
#pragma once

#include <memory>

#include "engine/assets/Asset.h"

namespace market {

class Node;
struct Element;
struct Theme;

class Template : public Asset, public std::enable_shared_from_this<Template> {
 public:
  // Includes, sprites and the theme come from `source`. Throws on malformed XML, naming the location.
  Template(std::string location, std::string_view xml, AssetSource& source);
  ~Template() override;

  // Builds a new last child of `parent`. Throws, naming the file and line, if the description is wrong.
  Node& Instantiate(Node& parent) const;

  AssetSource& Source() const { return _source; }
  // As written, and with includes, parameters and repeats resolved.
  const Element& Written() const { return *_written; }
  const Element& Expanded() const;
  // The named colours and styles, from the template "Theme".
  const Theme& GetTheme() const;

 private:
  AssetSource& _source;
  std::unique_ptr<Element> _written;
  mutable std::unique_ptr<Element> _expanded;
  mutable std::shared_ptr<const Theme> _theme;
};

using TemplatePtr = std::shared_ptr<const Template>;

}  // namespace market
