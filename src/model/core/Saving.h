// The managers' two dealings with the preference store.
#pragma once

#include "framework/save/SavedRecords.h"

namespace market {

// A missing record is replaced by a default one, so the result is never null.
template <class T>
std::shared_ptr<T> LoadOrNew(std::string_view key) {
  const auto record = LoadRecord<T>(key);
  return record ? record : std::make_shared<T>();
}

template <class T>
std::vector<T> LoadListOrEmpty(std::string_view key) {
  return LoadList<T>(key).value_or(std::vector<T>());
}

// A manager with several keys saves its last one through this, so a single flush follows all the
// writes.
template <class T>
void SaveAndFlush(std::string_view key, const T& record) {
  SaveRecord(key, record);
  Prefs::Flush();
}

}  // namespace market
