// A picture: a rectangle of an atlas page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace market {

// An atlas page on disk: a PNG whose pixels are already premultiplied. Only the renderer ever decodes it.
struct Texture {
  std::string file;
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // premultiplied RGBA, for a picture that has no file
};

class Sprite : public Asset {
 public:
  std::shared_ptr<const Texture> texture;
  Rect uv;       // `min` is the picture's bottom left corner and `max` its top right; v runs down the page
  Vec2 size;     // in canvas units
  Insets slice;  // the borders that a nine-slice picture does not stretch, in canvas units
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace market
