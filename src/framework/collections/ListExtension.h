// Searches in a list that may be absent, as a table that was not loaded is.
#pragma once

#include <algorithm>
#include <vector>

namespace market {

// -1 when nothing matches.
template <class T, class Match>
int FindTargetIndex(const std::vector<T>* list, Match match) {
  if (!list) return -1;
  const auto found = std::find_if(list->begin(), list->end(), match);
  return found == list->end() ? -1 : static_cast<int>(found - list->begin());
}

template <class T, class Match>
const T* FindTarget(const std::vector<T>* list, Match match) {
  const int index = FindTargetIndex(list, match);
  return index < 0 ? nullptr : &(*list)[index];
}

template <class T, class Match>
bool ExistTarget(const std::vector<T>* list, Match match) {
  return FindTargetIndex(list, match) >= 0;
}

template <class T, class Match>
std::vector<const T*> FindAllTarget(const std::vector<T>* list, Match match) {
  std::vector<const T*> found;
  if (!list) return found;
  for (const T& item : *list) {
    if (match(item)) found.push_back(&item);
  }
  return found;
}

}  // namespace market
