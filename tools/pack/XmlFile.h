// A parsed XML source that can say on which line a fault lies.
#pragma once

#include <pugixml.hpp>

#include "pack/Packer.h"

namespace market::pack {

class XmlFile {
 public:
  // Throws if the file is malformed.
  explicit XmlFile(Path path);

  const Path& Source() const { return _path; }
  const std::string& Text() const { return _text; }
  pugi::xml_node Root() const { return _document.document_element(); }
  SourceError Fault(pugi::xml_node node, const std::string& fault) const { return FaultAt(node.offset_debug(), fault); }

 private:
  SourceError FaultAt(std::ptrdiff_t offset, const std::string& fault) const;

  Path _path;
  std::string _text;
  pugi::xml_document _document;
};

std::string ToText(pugi::xml_node node);

// Visits `element` and every element below it, in the order written.
void ForEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit);

}  // namespace market::pack
