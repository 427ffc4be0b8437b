#include "pack/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace market::pack {

Bitmap Bitmap::FromPng(std::string_view png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) throw std::runtime_error(image.message);
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap._pixels.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  return bitmap;
}

std::string Bitmap::ToPng() const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(_width),
                  .height = static_cast<png_uint_32>(_height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string png(size, '\0');
  if (!png_image_write_to_memory(&image, png.data(), &size, false, _pixels.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  png.resize(size);
  return png;
}

void Bitmap::Premultiply() {
  for (Pixel& pixel : _pixels) {
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
}

void Bitmap::Stamp(const Bitmap& picture, int x, int y, int border) {
  for (int row = -border; row < picture._height + border; ++row) {
    const Pixel* from = &picture._pixels[std::clamp(row, 0, picture._height - 1) * picture._width];
    for (int column = -border; column < picture._width + border; ++column) {
      _pixels.at((y + row) * _width + x + column) = from[std::clamp(column, 0, picture._width - 1)];
    }
  }
}

}  // namespace market::pack
