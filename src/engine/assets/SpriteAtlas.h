// All the sprites of one group. Its tag, by which it is loaded, is the group's name and "Atlas": "GoodIconAtlas".
#pragma once

#include <vector>

#include "engine/assets/Sprite.h"

namespace market {

class SpriteAtlas : public Asset {
 public:
  std::vector<SpritePtr> sprites;
};

using SpriteAtlasPtr = std::shared_ptr<const SpriteAtlas>;

}  // namespace market
