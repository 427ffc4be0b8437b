/*
 * Decodes a PNG held in memory and wraps it in a sprite with a texture of its own. Colours are
 * multiplied by their alpha on the way, as the renderer's blending expects. Any failure throws
 * before a sprite is returned.
 */
#include "engine/render/PngSprite.h"

#include <png.h>

namespace market {
namespace {

constexpr png_uint_32 kMaxSide = 2048;

[[noreturn]] void Fail(std::string_view problem) {
  throw std::runtime_error(Format("cannot read the picture: {0}", problem));
}

Texture Decode(std::string_view png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) Fail(image.message);
  // Frees the decoder's state on every way out, also when the size check throws before the reading
  // is finished.
  const std::unique_ptr<png_image, void (*)(png_image*)> release(&image, png_image_free);
  // Checked on the header alone, before memory for the pixels is taken.
  if (std::max(image.width, image.height) > kMaxSide) Fail("it is too large");

  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) Fail(image.message);
  for (std::size_t at = 0; at < pixels.size(); at += 4) {
    // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 255 changes
    // nothing.
    for (int channel = 0; channel < 3; ++channel)
      pixels[at + channel] = (pixels[at + channel] * pixels[at + 3] + 127) / 255;
  }
  return {
      .width = static_cast<int>(image.width), .height = static_cast<int>(image.height), .pixels = std::move(pixels)};
}

}  // namespace

SpritePtr SpriteFromPng(std::string_view png) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::make_shared<Texture>(Decode(png));
  sprite->size = {static_cast<float>(sprite->texture->width), static_cast<float>(sprite->texture->height)};
  return sprite;
}

}  // namespace market
