/*
 * Parses the XML at once and leaves the rest to first use: Expanded resolves the includes and
 * GetTheme reads the theme, and both keep their result for later calls. Instantiate shares
 * ownership of the template with a Builder, so a shared_ptr must already hold it.
 */
#include "engine/assets/Template.h"

#include "engine/scene/Builder.h"
#include "engine/scene/Element.h"

namespace market {
namespace {

std::shared_ptr<const Theme> ReadTheme(const Element& root) {
  auto theme = std::make_shared<Theme>();
  for (const Element& entry : root.children) {
    if (entry.tag == "color") {
      theme->colors[entry.Require("name")] = entry.Require("value");
    } else if (entry.tag == "style") {
      Element& style = theme->styles[entry.Require("name")] = entry;
      // The name serves as the key, so the copy drops it.
      std::erase_if(style.attributes, [](const auto& attribute) { return attribute.name == "name"; });
    } else {
      entry.Fail("a theme holds only colours and styles");
    }
  }
  return theme;
}

}  // namespace

Template::Template(std::string location, std::string_view xml, AssetSource& source)
    : _source(source), _written(std::make_unique<Element>(Element::Parse(xml, location))) {
  this->location = std::move(location);
}

// Defined here because unique_ptr needs the complete Element to delete it.
Template::~Template() = default;

Node& Template::Instantiate(Node& parent) const { return Builder(shared_from_this()).Build(Expanded(), parent); }

const Element& Template::Expanded() const {
  if (!_expanded) _expanded = std::make_unique<Element>(_written->Expanded(_source));
  return *_expanded;
}

const Theme& Template::GetTheme() const {
  if (!_theme) {
    const TemplatePtr file = _source.Require<Template>(std::string(kTemplateFolder) + "Theme");
    // Kept in the Theme template too, so that others that get the same file share one reading.
    if (!file->_theme) file->_theme = ReadTheme(file->Expanded());
    _theme = file->_theme;
  }
  return *_theme;
}

}  // namespace market
