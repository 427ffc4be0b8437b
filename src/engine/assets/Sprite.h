// A picture, with its size on the canvas.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace market {

// Premultiplied RGBA pixels, top row first. Those of the package stay compressed on disk until they are drawn.
struct Texture {
  int width = 0, height = 0;
  std::string file;
  std::uint64_t offset = 0, length = 0;  // of its Zstandard frame in the file
  std::vector<std::uint8_t> pixels;      // for a picture that has no file
  Rect solid;                            // a part through which nothing shows, in texture coordinates
  Rect visible{{0, 0}, {1, 1}};          // around all that is not wholly transparent, in texture coordinates
};

class Sprite : public Asset {
 public:
  std::shared_ptr<const Texture> texture;
  Rect uv{{0, 1}, {1, 0}};  // `min` is the bottom left corner and `max` the top right; v runs down the texture
  Vec2 size;                // in canvas units
  Insets slice;             // the borders that a nine-slice picture does not stretch, in canvas units
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace market
