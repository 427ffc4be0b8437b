// The game's one source of chance. A seed gives the same numbers with every compiler and library.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Service.h"

namespace market {

class Random : public Service<Random> {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  static std::uint64_t Bits() {
    std::uint64_t z = Get()._state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }

  // From 0 up to, but not including, 1.
  static float Value() { return static_cast<float>(Bits() >> 40) / (1 << 24); }
  // From `min` up to, but not including, `max`; an empty range gives `min`.
  static int Range(int min, int max) {
    return max > min ? static_cast<int>(min + static_cast<std::int64_t>(Bits() % (std::int64_t{max} - min))) : min;
  }
  static float Range(float min, float max) { return min + (max - min) * Value(); }

  // One element of a list that is not empty.
  template <class List>
  static auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  std::uint64_t _state;
};

}  // namespace market
