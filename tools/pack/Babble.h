// The guide's voice: no words, but one soft syllable for each character, at the pace of reading.
#pragma once

#include "pack/Wave.h"

namespace market::pack {

// The same text always sounds the same. Rich-text tags are skipped.
Wave Babble(std::string_view text);

}  // namespace market::pack
