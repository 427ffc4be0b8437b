/*
 * Turns drawings into sprite assets in two stages. Each drawing is first rasterised and compressed
 * on its own, in parallel; those that succeeded are then gathered by group, and each group becomes
 * one file with an asset for each sprite and one for the atlas. A picture whose packed bytes stay
 * empty is left out.
 */
#include "pack/Art.h"

#include <fmt/format.h>

#include <cstring>

#include "pack/Bitmap.h"
#include "pack/Sheets.h"

namespace market::pack {
namespace {

struct Picture : Drawing {
  std::string packed;  // empty if it could not be drawn
};

void Rasterise(const Packer& packer, Picture& picture) {
  auto &solid = picture.sprite.solid, &visible = picture.sprite.visible;
  // The cached bytes are the solid part, the visible part and the compressed pixels, in that
  // order, and are cut apart below by the sizes of the sprite's fields. Those must therefore match
  // what Bitmap returns. The key holds the whole SVG, so an edited drawing is made anew; a change
  // of layout needs a new key as well.
  const std::string partsAndPixels = packer.Cached("solid and visible parts and pixels of " + picture.svg, [&] {
    Bitmap bitmap = Bitmap::FromPng(RunProgram({"rsvg-convert"}, picture.svg));
    bitmap.Premultiply();
    std::string bytes;
    for (const auto& part : {bitmap.SolidPart(), bitmap.VisiblePart()}) {
      bytes.append(reinterpret_cast<const char*>(part.data()), sizeof part);
    }
    return bytes + bitmap.Compressed();
  });
  picture.packed = partsAndPixels.substr(sizeof solid + sizeof visible);
  std::memcpy(solid.data(), partsAndPixels.data(), sizeof solid);
  std::memcpy(visible.data(), partsAndPixels.data() + sizeof solid, sizeof visible);
}

// A group is one file, in which each picture is compressed by itself so that the game can read only those it draws.
void AddGroup(Packer& packer, const std::string& group, std::vector<Picture>& pictures) {
  std::string bytes;
  for (Picture& picture : pictures) {
    // Taken before the bytes are appended, so the offset is where this picture begins: packed
    // sizes of 100 and 50 give {0, 100} and {100, 50}.
    picture.sprite.bytes = {bytes.size(), picture.packed.size()};
    bytes += picture.packed;
  }
  const std::string file = packer.AddFile(bytes, ".zst");
  for (const Picture& picture : pictures) {
    packer.AddAsset({.location = fmt::format("Sprites/{}/{}", group, picture.name),
                     .kind = AssetKind::Sprite,
                     .file = file,
                     .sprite = picture.sprite});
  }
  packer.AddAsset({.location = "Atlases/" + group + "Atlas", .kind = AssetKind::Atlas, .group = "Sprites/" + group});
}

}  // namespace

void PackArt(Packer& packer) {
  std::vector<Picture> pictures;
  for (Drawing& drawing : Sheets(packer).Drawings(kMaxSpriteSide)) pictures.push_back({std::move(drawing)});
  // Each job writes only to its own element, and the vector does not grow meanwhile.
  InParallel(pictures.size(), [&](std::size_t index) {
    packer.Attempt(pictures[index].source, [&] { Rasterise(packer, pictures[index]); });
  });

  // Filled after the parallel work, so the order within a group follows the drawings and not which
  // job ended first.
  std::map<std::string, std::vector<Picture>> groups;
  for (Picture& picture : pictures) {
    if (!picture.packed.empty()) groups[picture.group].push_back(std::move(picture));
  }
  for (auto& group : groups) {
    packer.Attempt(group.second.front().source.parent_path(), [&] { AddGroup(packer, group.first, group.second); });
  }
}

}  // namespace market::pack
