// The assets that are packed as they are written, once they are found well-formed.
#pragma once

#include "pack/Packer.h"

namespace market::pack {

void PackTables(Packer& packer);
void PackTemplates(Packer& packer);

}  // namespace market::pack
