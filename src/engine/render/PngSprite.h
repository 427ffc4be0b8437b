// Makes a sprite of a picture that is in no package, such as a downloaded one.
#pragma once

#include "engine/assets/Sprite.h"

namespace market {

// One pixel is one canvas unit. Throws unless `png` is a whole PNG file of a size that a texture can have.
SpritePtr SpriteFromPng(std::string_view png);

}  // namespace market
