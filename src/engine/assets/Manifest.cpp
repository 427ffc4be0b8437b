/*
 * Converts a package's table of contents to and from JSON and checks it on the way in. Hashes form
 * a chain: the version is the start of the manifest text's hash, and each file name is the start
 * of that file's hash. Read follows it from the version file to the manifest, and Parse rejects a
 * text whose hash does not give the expected version. Files are read before assets, since assets
 * are checked against them.
 */
#include "engine/assets/Manifest.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/Files.h"

namespace market {
namespace {

using nlohmann::json;

constexpr std::string_view kManifestPrefix = "manifest-";
constexpr std::size_t kVersionLength = 16;
constexpr std::size_t kNameLength = 24;
// 256 MiB, or 268435456 bytes.
constexpr std::uint64_t kMaxFileSize = 256 << 20;
constexpr int kMaxSpriteSide = 2048;
// In the order of AssetKind: reading casts an index in this list to the enum, and writing does the
// reverse.
constexpr std::array<std::string_view, 5> kKindNames{"text", "template", "sprite", "atlas", "audio"};

void Check(bool sound, std::string_view fault, std::string_view subject) {
  // The subject is cut to 80 characters, so that a bad manifest cannot make the message huge.
  if (!sound) throw std::runtime_error(std::string(fault) + " \"" + std::string(subject.substr(0, 80)) + '"');
}

bool IsHex(std::string_view text, std::size_t length) {
  return text.size() == length && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A file is named after its hash. So no name can leave the folder, and no version can overwrite another's files.
bool IsNameOf(std::string_view name, const FileEntry& file) {
  // The name must be the first 24 digits of the hash, a dot, and then only lower-case letters and
  // digits. A slash or a second dot is refused.
  return name.starts_with(file.sha256.substr(0, kNameLength) + '.') &&
         name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789", kNameLength + 1) == std::string_view::npos;
}

bool IsPossible(const SpriteEntry& sprite, const FileEntry& file) {
  const auto [offset, length] = sprite.bytes;
  const auto [shorter, longer] = std::minmax(sprite.pixels[0], sprite.pixels[1]);
  // Subtracting after the first comparison avoids the overflow that offset + length could have.
  // With size 100, offset 90 and length 20, 20 exceeds the remaining 10 and the sprite is refused.
  return offset <= file.size && length <= file.size - offset && shorter > 0 && longer <= kMaxSpriteSide &&
         sprite.size[0] > 0 && sprite.size[1] > 0;
}

AssetEntry ReadAsset(const json& row, const Manifest& manifest) {
  AssetEntry asset;
  row.at("location").get_to(asset.location);
  row.at("group").get_to(asset.group);
  const auto kind = std::find(kKindNames.begin(), kKindNames.end(), row.at("kind").get<std::string>());
  Check(kind != kKindNames.end(), "unknown kind of asset at", asset.location);
  asset.kind = static_cast<AssetKind>(kind - kKindNames.begin());
  if (asset.kind == AssetKind::Atlas) return asset;

  row.at("file").get_to(asset.file);
  Check(manifest.files.contains(asset.file), "unlisted file", asset.file);
  if (asset.kind == AssetKind::Sprite) {
    row.at("pixels").get_to(asset.sprite.pixels);
    row.at("bytes").get_to(asset.sprite.bytes);
    row.at("solid").get_to(asset.sprite.solid);
    const auto [width, height] = asset.sprite.pixels;
    // Without this field the whole picture counts as visible: 64 by 32 pixels give {0, 0, 64, 32}.
    asset.sprite.visible = row.value("visible", std::array<int, 4>{0, 0, width, height});
    row.at("size").get_to(asset.sprite.size);
    asset.sprite.slice = row.value("slice", asset.sprite.slice);
    Check(IsPossible(asset.sprite, manifest.files.at(asset.file)), "impossible sprite", asset.location);
  }
  return asset;
}

json WriteAsset(const AssetEntry& asset) {
  json row{{"location", asset.location}, {"group", asset.group}, {"kind", kKindNames[static_cast<int>(asset.kind)]}};
  if (asset.kind != AssetKind::Atlas) row["file"] = asset.file;
  if (asset.kind == AssetKind::Sprite) {
    // These names bind by position, so they must follow the order of the fields in SpriteEntry.
    const auto& [pixels, bytes, solid, visible, size, slice] = asset.sprite;
    row.update({{"pixels", pixels}, {"bytes", bytes}, {"solid", solid}, {"visible", visible}, {"size", size}});
    // Left out when it equals the default, which ReadAsset puts back.
    if (slice != SpriteEntry().slice) row["slice"] = slice;
  }
  return row;
}

}  // namespace

std::string Manifest::VersionOf(std::string_view text) { return Files::Sha256(text).substr(0, kVersionLength); }

std::string Manifest::ParseVersion(std::string_view text) {
  // For text that is empty or all blanks, npos + 1 wraps to 0. That leaves an empty text, which
  // the next check rejects.
  text = text.substr(0, text.find_last_not_of(" \r\n") + 1);
  if (!IsHex(text, kVersionLength)) throw std::runtime_error(std::string(kVersionFile) + " does not hold a version");
  return std::string(text);
}

std::string Manifest::FileName(std::string_view version) {
  // Going through ParseVersion guarantees 16 hexadecimal digits, so a version cannot bring a path
  // into the name.
  return std::string(kManifestPrefix) + ParseVersion(version) + ".json";
}

bool Manifest::IsPackageFile(std::string_view name) {
  // Everything before the first dot, or the whole name if it has none; what follows is not
  // examined.
  const std::string_view stem = name.substr(0, name.find('.'));
  return IsHex(stem, kNameLength) ||
         (stem.starts_with(kManifestPrefix) && IsHex(stem.substr(kManifestPrefix.size()), kVersionLength));
}

Manifest Manifest::Parse(std::string_view text, std::string_view version) {
  // Outside the try block, because the handler puts this name in front of the error.
  const std::string name = FileName(version);
  try {
    Manifest manifest{.version = VersionOf(text)};
    // Checked before the text is parsed as JSON, so altered content goes no further.
    Check(manifest.version == version, "content does not match version", version);
    const json document = json::parse(text);
    for (const auto& [fileName, row] : document.at("files").items()) {
      const FileEntry file{row.at("size"), row.at("sha256")};
      Check(IsHex(file.sha256, 64) && IsNameOf(fileName, file), "bad file name", fileName);
      Check(file.size <= kMaxFileSize, "bad size of", fileName);
      manifest.files[fileName] = file;
    }
    // Needs manifest.files to be complete, as ReadAsset looks up each asset's file there.
    for (const json& row : document.at("assets")) manifest.assets.push_back(ReadAsset(row, manifest));
    document.at("dependencies").get_to(manifest.dependencies);
    return manifest;
  } catch (const std::exception& error) {
    throw std::runtime_error(name + ": " + error.what());
  }
}

Manifest Manifest::Read(const std::string& folder) {
  const std::string version = ParseVersion(Files::Read(folder + "/" + kVersionFile));
  return Parse(Files::Read(folder + "/" + FileName(version)), version);
}

// The version is not written, since it is derived from this very text. Any change to the text,
// even in the order of the assets, gives another version.
std::string Manifest::ToText() const {
  json document{{"files", json::object()}, {"assets", json::array()}, {"dependencies", dependencies}};
  for (const auto& [name, file] : files) document["files"][name] = {{"size", file.size}, {"sha256", file.sha256}};
  for (const AssetEntry& asset : assets) document["assets"].push_back(WriteAsset(asset));
  return document.dump();
}

// The same bytes and extension give the same name, so adding them twice leaves one entry. An
// extension other than a dot with lower-case letters or digits would make Parse reject the
// manifest.
std::string Manifest::AddFile(std::string_view bytes, std::string_view extension) {
  const std::string hash = Files::Sha256(bytes);
  const std::string name = hash.substr(0, kNameLength).append(extension);
  files[name] = {bytes.size(), hash};
  return name;
}

}  // namespace market
