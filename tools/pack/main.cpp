// supermarket-pack: turns the assets folder into a package. See docs/assets.md.
#include <fmt/format.h>

#include <cstdlib>

#include "pack/Art.h"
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

}  // namespace
}  // namespace market::pack

int main(int argc, char** argv) try {
  if (argc != 4 || !std::filesystem::is_directory(argv[1])) {
    fmt::print(stderr, "usage: supermarket-pack ASSETS_FOLDER PACKAGE_FOLDER CACHE_FOLDER\n");
    return 2;
  }
  const char* sharedCache = std::getenv("MARKET_PACK_CACHE");
  return market::pack::Pack(argv[1], argv[2], sharedCache && *sharedCache ? sharedCache : argv[3]) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "supermarket-pack: {}\n", error.what());
  return 1;
}
