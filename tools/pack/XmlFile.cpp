/*
 * Parses an XML source and keeps its raw text beside the tree, so that the byte offsets pugixml
 * reports can be turned into line numbers for errors.
 */
#include "pack/XmlFile.h"

#include <algorithm>
#include <sstream>

#include "engine/assets/Files.h"

namespace market::pack {

XmlFile::XmlFile(Path path) : _path(std::move(path)), _text(Files::Read(_path)) {
  // Keeps whitespace-only text between elements, which parse_default alone would drop.
  const auto result = _document.load_buffer(_text.data(), _text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) throw FaultAt(result.offset, result.description());
}

SourceError XmlFile::FaultAt(std::ptrdiff_t offset, const std::string& fault) const {
  const auto end = _text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(_text));
  return {_path, 1 + static_cast<int>(std::count(_text.begin(), end, '\n')), fault};
}

std::string ToText(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return text.str();
}

void ForEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit) {
  if (element.type() != pugi::node_element) return;
  visit(element);
  for (const pugi::xml_node child : element) ForEachElement(child, visit);
}

}  // namespace market::pack
