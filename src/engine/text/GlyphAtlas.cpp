/*
 * Packs glyph pictures into one page, on shelves stacked from the top down and filled from the
 * left. Add() finds or opens a shelf, copies the picture and widens the range of changed rows,
 * which TakeChangedRows() hands over once. The pixel buffer grows with the shelves, so its length
 * tells where the next one starts.
 */
#include "engine/text/GlyphAtlas.h"

#include <utility>

namespace market {

std::optional<Rect> GlyphAtlas::Add(const Coverage& picture) {
  Shelf* shelf = ShelfFor(picture.width, picture.height);
  if (!shelf) return std::nullopt;

  const int left = std::exchange(shelf->filled, shelf->filled + picture.width), top = shelf->top;
  for (int y = 0; y < picture.height; ++y) {
    std::copy_n(&picture.pixels[y * picture.width], picture.width, &_pixels[(top + y) * kSize + left]);
  }
  _changed = {std::min(_changed.first, top), std::max(_changed.end, top + shelf->height)};

  const auto uv = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)} / kSize; };
  // Rows run down but a box runs up, so the lower corner gets the larger row.
  return Rect{uv(left, top + picture.height), uv(left + picture.width, top)};
}

void GlyphAtlas::Clear() {
  _pixels.clear();
  _shelves.clear();
  _changed = {};
  ++_generation;
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows() { return std::exchange(_changed, {}); }

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
  // Pictures of about the same height share a shelf, whose last row stays blank.
  constexpr int kStep = 8;
  // Rounds up to the next multiple of 8 and never stays equal: 7 gives 8, and 8 gives 16.
  height = (height / kStep + 1) * kStep;
  for (Shelf& shelf : _shelves) {
    if (shelf.height == height && shelf.filled + width < kSize) return &shelf;
  }

  const int top = static_cast<int>(_pixels.size()) / kSize;
  if (width >= kSize || top + height > kSize) return nullptr;
  // Takes the full page's memory once, so that later shelves do not move the pixels.
  _pixels.reserve(kSize * kSize);
  _pixels.resize((top + height) * kSize);
  return &_shelves.emplace_back(Shelf{top, height, 0});
}

}  // namespace market
