// One version of the asset package: finds assets by location and keeps those that it has loaded.
#pragma once

#include <unordered_map>

#include "engine/assets/Manifest.h"
#include "engine/assets/Operation.h"

namespace market {

struct Texture;

class Package : public AssetSource {
 public:
  // A file is taken from the first of `folders` that has it. A Name.json in `tablesFolder` replaces that table.
  Package(Manifest manifest, std::vector<std::string> folders, std::string tablesFolder);

  // A location is a full path, or the bare name of a table, template or atlas; a table wins over its namesakes.
  AssetHandle LoadNow(std::string_view location) override;
  bool Contains(std::string_view location) const { return _index.contains(location); }
  // Every asset of the group that holds `location`, in the order of their locations.
  std::vector<AssetHandle> LoadGroupNow(std::string_view location);

  // Lets go of the assets that nobody else holds.
  void UnloadUnused();
  void UnloadAll();

  const Manifest& Contents() const { return _manifest; }
  // The files that no folder has in the right size. Hashes are checked once, when a file is downloaded.
  std::map<std::string, FileEntry> MissingFiles() const;

 private:
  std::size_t IndexOf(std::string_view location) const;
  AssetHandle Load(std::size_t index);
  std::vector<AssetHandle> LoadGroup(const std::string& group);
  std::shared_ptr<Asset> Build(const AssetEntry& entry);
  std::shared_ptr<Asset> BuildTable(const AssetEntry& entry) const;
  std::shared_ptr<Asset> BuildSprite(const AssetEntry& entry);
  std::shared_ptr<Asset> BuildAtlas(const AssetEntry& entry);
  // Empty if the file is missing.
  std::string Find(const std::string& file) const;
  std::string PathOf(const AssetEntry& entry) const;

  const Manifest _manifest;
  std::vector<std::string> _folders;
  std::string _tablesFolder;
  std::unordered_map<std::string_view, std::size_t> _index;  // into the manifest's assets
  std::vector<AssetHandle> _loaded;                          // in step with them
  // The renderer knows a texture by its address, so a sprite that is loaded again gets the one it had.
  std::map<const AssetEntry*, std::weak_ptr<const Texture>> _textures;
};

}  // namespace market
