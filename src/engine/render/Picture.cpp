/*
 * Brings textures and PNG files into memory as four bytes a pixel, writes them out as PNG, and
 * shrinks them by averaging. A texture's pixels come from memory if it names no file, or else from
 * a compressed part of that file. Shrinking runs one routine twice, which handles only rows but
 * turns the picture as it goes.
 */
#include "engine/render/Picture.h"

#include <png.h>
#include <zstd.h>

#include <cstring>
#include <stdexcept>

#include "engine/assets/Files.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Strings.h"

namespace market {
namespace {

// Reduces every row to `length` pixels and writes it as a column, so that twice over makes an upright picture again.
Picture SqueezedAndTurned(const Picture& picture, int length) {
  struct Share {
    int from;
    std::uint32_t weight;  // in 65536ths
  };
  std::vector<std::vector<Share>> shares(length);
  // How much of the new pixel `to` lies left of the old pixel `from`, in 65536ths. Weights are
  // differences of these, so they add up to exactly 65536 despite rounding, and an even colour
  // stays as it is. From 3 pixels to 2, the first takes 43690 of pixel 0 and 21846 of pixel 1.
  const auto edge = [&](int to, int from) {
    const long covered = std::clamp(from * length - to * picture.width, 0, picture.width);
    return static_cast<std::uint32_t>((covered << 16) / picture.width);
  };
  for (int to = 0; to < length; ++to) {
    for (int from = to * picture.width / length; from * length < (to + 1) * picture.width; ++from) {
      shares[to].push_back({from, edge(to, from + 1) - edge(to, from)});
    }
  }

  Picture turned{picture.height, length, std::vector<Picture::Pixel>(picture.height * length)};
  for (int y = 0; y < picture.height; ++y) {
    const Picture::Pixel* const row = &picture.At(0, y);
    for (int to = 0; to < length; ++to) {
      // Starting at one half makes the final shift round to nearest; even 255 at full weight stays
      // 255.
      std::array<std::uint32_t, 4> sum{0x8000, 0x8000, 0x8000, 0x8000};
      for (const auto [from, weight] : shares[to]) {
        for (int channel = 0; channel < 4; ++channel) sum[channel] += row[from][channel] * weight;
      }
      Picture::Pixel& pixel = turned.pixels[to * turned.width + y];
      for (int channel = 0; channel < 4; ++channel) pixel[channel] = static_cast<std::uint8_t>(sum[channel] >> 16);
    }
  }
  return turned;
}

}  // namespace

Picture Picture::Reduced(int toWidth, int toHeight) const {
  // From 8x6 to 4x3, the first pass gives a turned picture of 6x4, the second an upright one of
  // 4x3.
  return SqueezedAndTurned(SqueezedAndTurned(*this, toWidth), toHeight);
}

Picture Picture::Of(const Texture& texture) {
  Picture picture{texture.width, texture.height, std::vector<Pixel>(texture.width * texture.height)};
  const std::size_t size = picture.pixels.size() * sizeof(Pixel);
  if (texture.file.empty()) {
    // Pixels that the texture lacks stay zero, and any beyond its size are left out.
    std::memcpy(picture.pixels.data(), texture.pixels.data(), std::min(size, texture.pixels.size()));
    return picture;
  }
  const std::string packed = Files::ReadPart(texture.file, texture.offset, texture.length);
  // Error codes are values near the top of size_t, so this one comparison catches both corrupt
  // data and a wrong length.
  if (ZSTD_decompress(picture.pixels.data(), size, packed.data(), packed.size()) != size) {
    throw std::runtime_error(Format("a picture in {0} is damaged", texture.file));
  }
  return picture;
}

Picture Picture::Load(const std::string& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  // Both reading steps return zero on failure and leave the reason in the image's message, so they
  // share the throw below.
  if (png_image_begin_read_from_file(&image, file.c_str())) {
    image.format = PNG_FORMAT_RGBA;
    Picture picture{static_cast<int>(image.width), static_cast<int>(image.height)};
    picture.pixels.resize(PNG_IMAGE_SIZE(image) / sizeof(Pixel));
    if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) return picture;
  }
  throw std::runtime_error(Format("cannot read the picture {0}: {1}", file, image.message));
}

void Picture::Save(const std::string& file) const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA};
  if (!png_image_write_to_file(&image, file.c_str(), false, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(Format("cannot write the picture {0}: {1}", file, image.message));
  }
}

}  // namespace market
