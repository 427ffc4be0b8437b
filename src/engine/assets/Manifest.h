// The table of contents of one version of the package: its files, and the assets in them. The packer writes it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace market {

// The file that holds a package's version, and so names its manifest.
inline constexpr char kVersionFile[] = "version.txt";
inline constexpr std::string_view kPackageRoot = "Assets/Arts/";

enum class AssetKind { Text, Template, Sprite, Atlas, Audio };

struct FileEntry {
  std::uint64_t size = 0;
  std::string sha256;
};

struct SpriteEntry {
  std::array<int, 2> pixels{};           // width and height
  std::array<std::uint64_t, 2> bytes{};  // offset and length in the group's file
  std::array<int, 4> solid{};            // left, top, right and bottom of the largest opaque rectangle, in pixels
  std::array<int, 4> visible{};          // the same of the smallest one around all that is not wholly transparent
  std::array<float, 2> size{};           // in canvas units
  std::array<float, 4> slice{};          // left, top, right and bottom in canvas units
};

struct AssetEntry {
  std::string location;
  AssetKind kind = AssetKind::Text;
  std::string group;
  std::string file;  // an atlas has none: it stands for the other assets of its group
  SpriteEntry sprite;

  std::string_view Name() const { return std::string_view(location).substr(location.rfind('/') + 1); }
};

struct Manifest {
  std::string version;  // set by parsing
  std::map<std::string, FileEntry> files;
  std::vector<AssetEntry> assets;
  std::map<std::string, std::vector<std::string>> dependencies;  // from a group to the groups that it draws on

  // A version is a hash of the manifest's text, so it vouches for the manifest as that does for the files.
  static std::string VersionOf(std::string_view text);
  // The version that a version file holds. Throws if it holds anything else.
  static std::string ParseVersion(std::string_view text);
  static std::string FileName(std::string_view version);
  // Whether a file has the kind of name that some version gives it. Clearing out a folder touches no others.
  static bool IsPackageFile(std::string_view name);

  // Throws, naming the file, if the text is not that of `version`, is malformed or names a file outside its folder.
  static Manifest Parse(std::string_view text, std::string_view version);
  // Reads the manifest that the version file of `folder` names.
  static Manifest Read(const std::string& folder);
  std::string ToText() const;

  // Lists a file and returns the name that it must have. `extension` includes the dot.
  std::string AddFile(std::string_view bytes, std::string_view extension);
};

}  // namespace market
