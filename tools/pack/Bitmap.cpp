/*
 * Decodes a PNG to RGBA, measures which parts of it are visible and which are solid, and
 * compresses the pixels. Both measurements look only at alpha, which Premultiply leaves alone, so
 * they come out the same before and after it. Right and bottom edges are one past the last pixel.
 */
#include "pack/Bitmap.h"

#include <png.h>
#include <zstd.h>

#include <algorithm>
#include <stdexcept>

namespace market::pack {

Bitmap Bitmap::FromPng(std::string_view png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) throw std::runtime_error(image.message);
  // Set between the two calls: the first fills in the file's own format, and the second converts
  // to the one found here, so that every kind of PNG fits the four-byte pixels.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap._pixels.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  return bitmap;
}

std::string Bitmap::Compressed() const {
  constexpr int kLevel = 12;
  const std::size_t size = _pixels.size() * sizeof(Pixel);
  // Room for the worst case, cut down to the real length afterwards.
  std::string packed(ZSTD_compressBound(size), '\0');
  const std::size_t length = ZSTD_compress(packed.data(), packed.size(), _pixels.data(), size, kLevel);
  if (ZSTD_isError(length)) throw std::runtime_error(ZSTD_getErrorName(length));
  packed.resize(length);
  return packed;
}

void Bitmap::Premultiply() {
  for (Pixel& pixel : _pixels) {
    // Adding 127 rounds to the nearest: 3 at alpha 128 is about 1.51 and becomes 2, where plain
    // division would give 1.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
}

bool Bitmap::OpaqueAround(int x, int y) const {
  // Neighbours beyond the border are left out, so a pixel at the edge of the picture can still
  // count as opaque.
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, _height - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, _width - 1); ++column) {
      if (_pixels[row * _width + column][3] != 255) return false;
    }
  }
  return true;
}

std::array<int, 4> Bitmap::VisiblePart() const {
  std::array<int, 4> around{_width, _height, 0, 0};
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      if (_pixels[y * _width + x][3] == 0) continue;
      around = {std::min(around[0], x), std::min(around[1], y), std::max(around[2], x + 1), std::max(around[3], y + 1)};
    }
  }
  // If no pixel was visible, the left edge is still the width and the right edge 0.
  return around[0] < around[2] ? around : std::array<int, 4>{};
}

// Row by row, the largest rectangle under the histogram of the opaque columns that end there.
std::array<int, 4> Bitmap::SolidPart() const {
  std::array<int, 4> best{};
  int bestArea = 0;
  // The extra column always has height 0, which empties the stack at the end of each row.
  std::vector<int> heights(_width + 1);
  for (int y = 0; y < _height; ++y) {
    std::vector<int> rising;
    for (int x = 0; x <= _width; ++x) {
      heights[x] = x < _width && OpaqueAround(x, y) ? heights[x] + 1 : 0;
      // The stack holds columns of strictly rising height. A popped one spans from just after the
      // column now on top up to x. With heights 2, 3, 1, reaching the 1 pops the 3 for an area of
      // 3, then the 2 for 2 × 2 = 4.
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int height = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if ((x - left) * height <= bestArea) continue;
        bestArea = (x - left) * height;
        best = {left, y + 1 - height, x, y + 1};
      }
      rising.push_back(x);
    }
  }
  return best;
}

}  // namespace market::pack
