#include "engine/render/Picture.h"

#include <png.h>

#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/render/PngReader.h"

namespace market {

Picture Picture::Load(const std::string& file) {
  PngReader reader(file);
  Picture picture{reader.Width(), reader.Height(), std::vector<Pixel>(reader.Width() * reader.Height())};
  reader.Read(picture.pixels);
  return picture;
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
