// One run of the packer: what every kind of asset needs in order to get from assets/ into the package.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Manifest.h"

namespace market::pack {

using Path = std::filesystem::path;

// A fault whose line is known. Any other exception is reported against its source file as a whole.
struct SourceError : std::runtime_error {
  SourceError(const Path& file, int line, const std::string& fault);
};

// All operations but Finish may be called from several threads.
class Packer {
 public:
  Packer(Path assets, Path package, Path cache);

  // The files below assets/`folder` that end in `extension`, sorted.
  std::vector<Path> Sources(const std::string& folder, const std::string& extension) const;
  // "UI/Panel_Main" for assets/templates/UI/Panel_Main.xml.
  std::string NameOf(const Path& source) const;

  // Runs `work` and reports what it throws, so that one broken asset does not hold up the others.
  bool Attempt(const Path& source, const std::function<void()>& work);
  void Report(const std::string& fault);

  // The bytes that `render` gives, remembered under `recipe`, which must hold everything that they depend on.
  std::string Cached(std::string_view recipe, const std::function<std::string()>& render) const;

  // Puts a file into the package and returns its name there. `extension` includes the dot.
  std::string AddFile(std::string_view bytes, std::string_view extension);
  // The location counts from "Assets/Arts/"; the group defaults to its folder. Throws if the location is taken.
  void AddAsset(AssetEntry asset);
  void AddDependency(const std::string& group, const std::string& needed);

  // Writes the manifest and clears out the files of earlier runs. Returns whether every asset was sound.
  bool Finish();
  // Prints what went wrong so far and returns whether nothing did.
  bool PrintFaults() const;

 private:
  Path _assets, _package, _cache;
  std::mutex _mutex;
  Manifest _manifest;
  std::map<std::string, AssetEntry> _byLocation;
  std::set<std::pair<std::string, std::string>> _dependencies;
  std::set<std::string> _faults;
};

// Calls `work` with every index below `count`, on all cores. It must not throw.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

// Runs a program from the PATH, without a shell, and returns what it printed. Throws its complaints if it fails.
std::string RunProgram(const std::vector<std::string>& command, std::string_view input = {});

}  // namespace market::pack
