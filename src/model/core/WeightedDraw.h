// One draw from a list in which some entries are likelier than others.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Random.h"

namespace market {

// Nothing when the list is empty or all its weights are 0.
template <class T, class Weight>
const T* DrawByWeight(const std::vector<T>& list, Weight weight) {
  int total = 0;
  for (const T& entry : list) total += std::invoke(weight, entry);
  int rest = Random::Range(0, total);
  for (const T& entry : list) {
    rest -= std::invoke(weight, entry);
    if (rest < 0) return &entry;
  }
  return nullptr;
}

}  // namespace market
