/*
 * Turns manifest entries into assets on demand and keeps each in `_loaded` at the entry's own
 * index. A public load resolves its location through `_index`; Load then returns what the slot
 * holds, or has Build make the asset and stores it. Building can lead back here: an atlas loads
 * its whole group, and a template is given the package as its source.
 */
#include "engine/assets/Package.h"

#include <filesystem>
#include <utility>

#include "engine/assets/Files.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Template.h"
#include "engine/sound/AudioClip.h"

namespace market {

Package::Package(Manifest manifest, std::vector<std::string> folders, std::string tablesFolder)
    : _manifest(std::move(manifest)),
      _folders(std::move(folders)),
      _tablesFolder(std::move(tablesFolder)),
      _loaded(_manifest.assets.size()) {
  // The parameter has been moved from, so the member is read. The location keys are views into
  // `_manifest`, which is const and so keeps them valid.
  const std::vector<AssetEntry>& assets = _manifest.assets;
  for (std::size_t index = 0; index < assets.size(); ++index) _index.emplace(assets[index].location, index);
  // emplace keeps a key that is already there, so order decides: full locations first, then the
  // names of tables, templates and atlases.
  for (const AssetKind kind : {AssetKind::Text, AssetKind::Template, AssetKind::Atlas}) {
    for (std::size_t index = 0; index < assets.size(); ++index) {
      if (assets[index].kind == kind) _index.emplace(assets[index].Name(), index);
    }
  }
}

AssetHandle Package::LoadNow(std::string_view location) { return Load(IndexOf(location)); }

std::vector<AssetHandle> Package::LoadGroupNow(std::string_view location) {
  return LoadGroup(_manifest.assets[IndexOf(location)].group);
}

void Package::UnloadUnused() {
  // One asset may be all that holds another, so go round until nothing more comes free.
  for (bool freed = true; std::exchange(freed, false);) {
    for (AssetHandle& asset : _loaded) {
      // At 1 only this slot holds the asset; an empty slot counts 0. If an atlas in slot 5 is all
      // that holds the sprite in slot 2, the first round frees the atlas and the second the
      // sprite.
      if (asset.use_count() != 1) continue;
      asset.reset();
      freed = true;
    }
  }
}

void Package::UnloadAll() { _loaded.assign(_loaded.size(), nullptr); }

std::map<std::string, FileEntry> Package::MissingFiles() const {
  auto missing = _manifest.files;
  std::erase_if(missing, [&](const auto& file) { return !Find(file.first).empty(); });
  return missing;
}

std::size_t Package::IndexOf(std::string_view location) const {
  const auto found = _index.find(location);
  if (found == _index.end()) throw std::runtime_error(Format("the package has no asset {0}", location));
  return found->second;
}

AssetHandle Package::Load(std::size_t index) {
  if (_loaded[index]) return _loaded[index];
  const AssetEntry& entry = _manifest.assets[index];
  // If this throws, the slot stays empty and the next call tries again. The location must be set
  // before storing, as the slot holds the asset as const.
  std::shared_ptr<Asset> asset = Build(entry);
  asset->location = entry.location;
  return _loaded[index] = std::move(asset);
}

std::vector<AssetHandle> Package::LoadGroup(const std::string& group) {
  std::vector<AssetHandle> members;
  for (std::size_t index = 0; index < _loaded.size(); ++index) {
    const AssetEntry& entry = _manifest.assets[index];
    // Atlases are left out because building one calls this for its own group, which would never
    // end.
    if (entry.group == group && entry.kind != AssetKind::Atlas) members.push_back(Load(index));
  }
  return members;
}

std::shared_ptr<Asset> Package::Build(const AssetEntry& entry) {
  switch (entry.kind) {
    case AssetKind::Text: return BuildTable(entry);
    case AssetKind::Template: return std::make_shared<Template>(entry.location, Files::Read(PathOf(entry)), *this);
    case AssetKind::Sprite: return BuildSprite(entry);
    case AssetKind::Atlas: return BuildAtlas(entry);
    case AssetKind::Audio: return AudioClip::Open(PathOf(entry));
  }
  throw std::logic_error("unknown kind of asset");
}

std::shared_ptr<Asset> Package::BuildTable(const AssetEntry& entry) const {
  const std::string replacement = Format("{0}/{1}.json", _tablesFolder, entry.Name());
  // With no tables folder the replacement path would start at the root, so that case is ruled out
  // first.
  const bool replaced = !_tablesFolder.empty() && std::filesystem::exists(replacement);
  auto table = std::make_shared<TextAsset>();
  table->text = Files::Read(replaced ? replacement : PathOf(entry));
  return table;
}

std::shared_ptr<Asset> Package::BuildSprite(const AssetEntry& entry) {
  const auto& [pixels, bytes, solid, visible, size, slice] = entry.sprite;
  auto sprite = std::make_shared<Sprite>();
  // The map holds textures weakly, so lock gives one back only while something still uses it.
  sprite->texture = _textures[&entry].lock();
  if (!sprite->texture) {
    Texture texture{pixels[0], pixels[1], PathOf(entry), bytes[0], bytes[1]};
    // The factor 1.0f prevents integer division: x = 64 in a width of 256 gives 0.25.
    const auto uv = [&](int x, int y) { return Vec2{1.0f * x / texture.width, 1.0f * y / texture.height}; };
    texture.solid = {uv(solid[0], solid[1]), uv(solid[2], solid[3])};
    texture.visible = {uv(visible[0], visible[1]), uv(visible[2], visible[3])};
    _textures[&entry] = sprite->texture = std::make_shared<const Texture>(std::move(texture));
  }
  sprite->size = {size[0], size[1]};
  sprite->slice = {slice[0], slice[1], slice[2], slice[3]};
  return sprite;
}

std::shared_ptr<Asset> Package::BuildAtlas(const AssetEntry& entry) {
  auto atlas = std::make_shared<SpriteAtlas>();
  for (const AssetHandle& member : LoadGroup(entry.group)) {
    // The group's other kinds get loaded too, but the cast gives null for them.
    if (auto sprite = std::dynamic_pointer_cast<const Sprite>(member)) atlas->sprites.push_back(std::move(sprite));
  }
  return atlas;
}

std::string Package::Find(const std::string& file) const {
  for (const std::string& folder : _folders) {
    std::string path = folder + "/" + file;
    std::error_code absent;
    // On failure this overload returns the largest value instead of throwing, which matches no
    // real size, so the next folder is tried.
    if (std::filesystem::file_size(path, absent) == _manifest.files.at(file).size) return path;
  }
  return {};
}

std::string Package::PathOf(const AssetEntry& entry) const {
  std::string path = Find(entry.file);
  if (path.empty()) throw std::runtime_error(Format("{0}: {1} is missing or damaged", entry.location, entry.file));
  return path;
}

}  // namespace market
