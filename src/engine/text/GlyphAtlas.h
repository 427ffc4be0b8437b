// One page of glyph pictures, a byte of coverage a pixel. It lives in memory; the renderer copies the rows that change.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace market {

// Rows run from the top down.
struct Coverage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
};

class GlyphAtlas {
 public:
  static constexpr int kSize = 2048;

  struct Rows {
    int first = kSize, end = 0;
  };

  // The picture's texture coordinates, as a sprite's are; nothing when the page is full.
  std::optional<Rect> Add(const Coverage& picture);
  // Empties the page, which makes all coordinates given out so far stale.
  void Clear();
  int Generation() const { return _generation; }

  // The rows in use, kSize bytes each.
  const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
  Rows TakeChangedRows();

 private:
  struct Shelf {
    int top, height, filled;
  };

  Shelf* ShelfFor(int width, int height);

  std::vector<std::uint8_t> _pixels;
  std::vector<Shelf> _shelves;
  Rows _changed;
  int _generation = 0;
};

}  // namespace market
