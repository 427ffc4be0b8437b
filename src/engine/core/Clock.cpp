/*
 * Adds up frame time and derives the wall clock from the simulated start plus that time, or from
 * the system, with the shift added either way.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace market {

double Clock::Wall() {
  const Clock& clock = Get();
  if (clock._simulated) return *clock._simulated + clock._now + clock._shift;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() + clock._shift;
}

void Clock::BeginFrame(double seconds) {
  _now += seconds;
  _delta = static_cast<float>(seconds);
  ++_frame;
}

}  // namespace market
