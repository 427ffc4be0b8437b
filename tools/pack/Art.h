// Rasterises the sprites of assets/art and gathers each group on atlas pages.
#pragma once

#include "pack/Packer.h"

namespace market::pack {

// A sprite that would be larger on either side is drawn at a smaller scale.
inline constexpr int kMaxSpriteSide = 2044;

void PackArt(Packer& packer);

}  // namespace market::pack
