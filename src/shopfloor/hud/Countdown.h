// How the HUD writes a time that is running out.
#pragma once

#include <algorithm>

#include "engine/core/Strings.h"

namespace market {

// 125 is "2:05".
inline std::string CountdownText(int seconds) {
  constexpr int kSecondsInMinute = 60;
  seconds = std::max(seconds, 0);
  return Format("{0}:{1:d2}", seconds / kSecondsInMinute, seconds % kSecondsInMinute);
}

}  // namespace market
