#include "engine/render/Picture.h"

#include <png.h>
#include <zstd.h>

#include <cstring>
#include <stdexcept>

#include "engine/assets/Files.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Strings.h"

namespace market {

Picture Picture::Of(const Texture& texture) {
  Picture picture{texture.width, texture.height, std::vector<Pixel>(texture.width * texture.height)};
  const std::size_t size = picture.pixels.size() * sizeof(Pixel);
  if (texture.file.empty()) {
    std::memcpy(picture.pixels.data(), texture.pixels.data(), std::min(size, texture.pixels.size()));
    return picture;
  }
  const std::string packed = Files::ReadPart(texture.file, texture.offset, texture.length);
  if (ZSTD_decompress(picture.pixels.data(), size, packed.data(), packed.size()) != size) {
    throw std::runtime_error(Format("a picture in {0} is damaged", texture.file));
  }
  return picture;
}

Picture Picture::Load(const std::string& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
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
