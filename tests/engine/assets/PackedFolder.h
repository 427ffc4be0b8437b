// A small assets folder, and the package that the real packer makes of it.
#pragma once

#include <filesystem>
#include <map>

#include "engine/assets/Files.h"
#include "engine/core/Strings.h"
#include "support/TempFolder.h"

namespace market {

// Sources stay on disk between calls of Pack, so a later call needs to name only the files that
// change. Everything lives in one temporary folder owned by the object.
class PackedFolder {
 public:
  using Sources = std::map<std::string, std::string>;

  PackedFolder() = default;
  explicit PackedFolder(const Sources& sources) {
    if (!Pack(sources)) throw std::runtime_error(Complaints());
  }

  // Writes `sources` over those that are there, and returns whether the packer succeeded.
  bool Pack(const Sources& sources) {
    for (const auto& [name, text] : sources) Files::Write(_root / "assets/" + name, text);
    // Expects the packer beside the running test program, which it finds through the Linux link to
    // the current executable.
    const auto packer = std::filesystem::read_symlink("/proc/self/exe").replace_filename("supermarket-pack");
    // The change of folder lets the packer work with relative paths. Its error output replaces the
    // complaints of the run before.
    const std::string command =
        Format("cd '{0}' && MARKET_PACK_CACHE= '{1}' assets package cache 2>complaints", _root.Path(), packer.string());
    return std::system(command.c_str()) == 0;
  }

  std::string Package() const { return _root / "package"; }
  std::string Cache() const { return _root / "cache"; }
  std::string Complaints() const { return Files::Read(_root / "complaints"); }

 private:
  TempFolder _root;
};

inline std::string Sheet(std::string_view symbols) {
  return Format(R"(<svg xmlns="http://www.w3.org/2000/svg">{0}</svg>)", symbols);
}

inline std::string Square(std::string_view id, std::string_view fill, int side = 20) {
  return Format(R"(<symbol id="{0}" viewBox="0 0 {2} {2}"><rect width="{2}" height="{2}" fill="{1}"/></symbol>)", id,
                fill, side);
}

// Counts direct entries without descending into subfolders, and throws if the folder does not
// exist.
inline int FileCount(const std::string& folder) {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

}  // namespace market
