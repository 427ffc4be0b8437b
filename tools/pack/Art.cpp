#include "pack/Art.h"

#include <fmt/format.h>

#include "engine/assets/Files.h"
#include "pack/Bitmap.h"
#include "pack/PageLayout.h"
#include "pack/Sheets.h"

namespace market::pack {
namespace {

constexpr int kMaxPageSide = 2048;
// Filtering reads beyond a sprite's edge, where it must find that edge again and not a neighbour.
constexpr int kBorder = 2;

struct Picture : Drawing {
  std::string png;  // empty if it could not be drawn
};

int Padded(int pixels) { return (pixels + 2 * kBorder + 1) / 2 * 2; }

std::vector<Picture> Rasterise(Packer& packer) {
  std::vector<Picture> pictures;
  for (Drawing& drawing : Sheets(packer).Drawings(kMaxPageSide - 2 * kBorder)) pictures.push_back({std::move(drawing)});
  InParallel(pictures.size(), [&](std::size_t index) {
    Picture& picture = pictures[index];
    packer.Attempt(picture.source, [&] {
      picture.png = packer.Cached(picture.svg, [&] { return RunProgram({"rsvg-convert"}, picture.svg); });
    });
  });
  std::erase_if(pictures, [](const Picture& picture) { return picture.png.empty(); });
  return pictures;
}

std::string Compose(const PageLayout& page, const std::vector<Picture>& pictures) {
  Bitmap bitmap(page.width, page.height);
  for (const Box& box : page.boxes) {
    bitmap.Stamp(Bitmap::FromPng(pictures[box.id].png), box.x + kBorder, box.y + kBorder, kBorder);
  }
  bitmap.Premultiply();
  return bitmap.ToPng();
}

void AddPage(Packer& packer, const PageLayout& page, const std::vector<Picture>& pictures) {
  std::string recipe = fmt::format("page {} {} {}", page.width, page.height, kBorder);
  for (const Box& box : page.boxes)
    recipe += fmt::format(" {} {} {}", box.x, box.y, Files::Sha256(pictures[box.id].svg));
  const std::string file = packer.AddFile(packer.Cached(recipe, [&] { return Compose(page, pictures); }), ".png");

  for (const Box& box : page.boxes) {
    const Picture& picture = pictures[box.id];
    SpriteEntry sprite = picture.sprite;
    sprite.page = {page.width, page.height};
    sprite.rect[0] = box.x + kBorder;
    sprite.rect[1] = box.y + kBorder;
    packer.AddAsset({.location = fmt::format("Sprites/{}/{}", picture.group, picture.name),
                     .kind = AssetKind::Sprite,
                     .file = file,
                     .sprite = sprite});
  }
}

}  // namespace

void PackArt(Packer& packer) {
  const std::vector<Picture> pictures = Rasterise(packer);
  std::map<std::string, std::vector<Box>> groups;
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    const auto& rect = pictures[index].sprite.rect;
    groups[pictures[index].group].push_back({index, Padded(rect[2]), Padded(rect[3])});
  }

  std::vector<PageLayout> pages;
  for (const auto& [group, boxes] : groups) {
    packer.AddAsset({.location = "Atlases/" + group + "Atlas", .kind = AssetKind::Atlas, .group = "Sprites/" + group});
    for (PageLayout& page : LayOutPages(boxes, kMaxPageSide)) pages.push_back(std::move(page));
  }
  InParallel(pages.size(), [&](std::size_t index) {
    const Path groupFolder = pictures[pages[index].boxes.front().id].source.parent_path();
    packer.Attempt(groupFolder, [&] { AddPage(packer, pages[index], pictures); });
  });
}

}  // namespace market::pack
