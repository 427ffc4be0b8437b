// Rasterises the sprites of assets/art and gathers each group on atlas pages.
#pragma once

#include "pack/Packer.h"

namespace market::pack {

void PackArt(Packer& packer);

}  // namespace market::pack
