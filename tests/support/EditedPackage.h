// The game's built package with a few assets added or replaced, in a folder of its own.
#pragma once

#include "engine/app/Application.h"
#include "engine/assets/Files.h"
#include "engine/assets/Manifest.h"
#include "support/TempFolder.h"

namespace market {

class EditedPackage {
 public:
  EditedPackage() {
    for (const auto& entry : std::filesystem::directory_iterator(Application::PackageBesideProgram())) {
      std::filesystem::create_symlink(entry, _folder / entry.path().filename());
    }
    _manifest = Manifest::Read(Path());
  }

  const std::string& Path() const { return _folder.Path(); }

  // `path` counts from "Assets/Arts/". Answers the name of the asset's file.
  std::string Put(const std::string& path, AssetKind kind, const std::string& text) {
    const std::string location = std::string(kPackageRoot) + path, file = _manifest.AddFile(text, ".txt");
    std::erase_if(_manifest.assets, [&](const AssetEntry& asset) { return asset.location == location; });
    _manifest.assets.push_back({location, kind, path.substr(0, path.rfind('/')), file});
    const std::string contents = _manifest.ToText(), version = Manifest::VersionOf(contents);
    Replace(file, text);
    Replace(Manifest::FileName(version), contents);
    Replace(kVersionFile, version);
    return file;
  }

 private:
  // Never writes through a link into the real package.
  void Replace(const std::string& file, const std::string& text) {
    std::filesystem::remove(_folder / file);
    Files::Write(_folder / file, text);
  }

  TempFolder _folder;
  Manifest _manifest;
};

}  // namespace market
