// Renders the recipes of assets/sound, and the guide's voice for each line of the tutorial. See docs/sound.md.
#pragma once

#include "pack/Packer.h"

namespace market::pack {

void PackSounds(Packer& packer);

}  // namespace market::pack
