// All the SVG sheets, from which each sprite is drawn as a document of its own.
#pragma once

#include <list>
#include <map>

#include "pack/XmlFile.h"

namespace market::pack {

// A sprite before it is rasterised.
struct Drawing {
  Path source;
  std::string group, name;
  SpriteEntry sprite;  // so far only its sizes and slices
  std::string svg;     // holds just the parts that the sprite uses, so it changes only when the picture does
};

class Sheets {
 public:
  // Broken sheets and sprites are reported to `packer` and left out.
  explicit Sheets(Packer& packer);

  // A sprite that would be more than `maxSide` pixels wide or high is drawn at a smaller scale.
  std::vector<Drawing> Drawings(int maxSide) const;

 private:
  struct Sheet : XmlFile {
    using XmlFile::XmlFile;

    std::map<std::string, pugi::xml_node> ids;
  };
  class Definitions;

  Drawing Draw(const Sheet& sheet, pugi::xml_node symbol, int maxSide) const;

  Packer& _packer;
  std::list<Sheet> _sheets;
  std::map<std::string, std::vector<const Sheet*>> _homes;  // the sheets that have each id
};

}  // namespace market::pack
