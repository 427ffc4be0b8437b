// supermarket-pack: turns the assets folder into a package. See docs/assets.md.
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

#include "pack/Art.h"
#include "pack/Sheets.h"
#include "pack/Sounds.h"
#include "pack/Texts.h"

namespace market::pack {
namespace {

bool Pack(const Path& assets, const Path& package, const Path& cache) {
  std::filesystem::create_directories(cache);
  Packer packer(assets, package, cache);
  PackTables(packer);
  PackTemplates(packer);
  PackArt(packer);
  PackSounds(packer);
  return packer.Finish();
}

// Writes each sprite as the document that the packer rasterises, as Group/Name.svg, for contact sheets.
bool WriteDrawings(const Path& assets, const Path& folder) {
  // The one folder serves as both package and cache, and the run ends in PrintFaults instead of
  // Finish.
  Packer packer(assets, folder, folder);
  for (const Drawing& drawing : Sheets(packer).Drawings(kMaxSpriteSide)) {
    // An ofstream doesn't create missing folders, so this must come before the file is opened. It
    // does nothing if the folder exists.
    std::filesystem::create_directories(folder / drawing.group);
    std::ofstream(folder / drawing.group / (drawing.name + ".svg")) << drawing.svg;
  }
  return packer.PrintFaults();
}

}  // namespace
}  // namespace market::pack

int main(int argc, char** argv) try {
  // Must precede the check below, which would take "--drawings" for the assets folder, since both
  // forms have an argc of 4.
  if (argc == 4 && std::string_view(argv[1]) == "--drawings") {
    return market::pack::WriteDrawings(argv[2], argv[3]) ? 0 : 1;
  }
  if (argc != 4 || !std::filesystem::is_directory(argv[1])) {
    fmt::print(stderr,
               "usage: supermarket-pack ASSETS_FOLDER PACKAGE_FOLDER CACHE_FOLDER\n"
               "       supermarket-pack --drawings ASSETS_FOLDER SVG_FOLDER\n");
    // Wrong usage exits with 2, while a false result or an exception gives 1.
    return 2;
  }
  // If set and not empty, the variable overrides the third argument, which must be given even so.
  const char* sharedCache = std::getenv("MARKET_PACK_CACHE");
  return market::pack::Pack(argv[1], argv[2], sharedCache && *sharedCache ? sharedCache : argv[3]) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "supermarket-pack: {}\n", error.what());
  return 1;
}
