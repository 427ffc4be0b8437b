// Records in the preference store, each as JSON under its own key. Saving one does not flush the store.
#pragma once

#include "engine/store/Prefs.h"
#include "framework/collections/Wrapper.h"
#include "framework/save/PrefKeys.h"

namespace market {

// Logs the reason and moves the key's text to its name plus ".damaged", where the next save cannot overwrite it.
void SetAsideDamaged(std::string_view key, std::string_view reason);

// Nothing if the key is absent, empty or damaged; the owner then makes its default record.
template <class T>
std::shared_ptr<T> LoadRecord(std::string_view key) {
  const std::string text = Prefs::GetString(key);
  if (text.empty()) return nullptr;
  auto record = FromJson<T>(text);
  if (record) return std::make_shared<T>(std::move(*record));
  SetAsideDamaged(key, record.error);
  return nullptr;
}

template <class T>
void SaveRecord(std::string_view key, const T& record) {
  Prefs::SetString(key, ToJson(record));
}

// No record is stored as an empty text.
template <class T>
void SaveRecord(std::string_view key, const std::shared_ptr<T>& record) {
  Prefs::SetString(key, record ? ToJson(*record) : "");
}

template <class T>
std::optional<std::vector<T>> LoadList(std::string_view key) {
  const auto wrapper = LoadRecord<Wrapper<T>>(key);
  return wrapper ? std::optional(std::move(wrapper->list)) : std::nullopt;
}

template <class T>
void SaveList(std::string_view key, const std::vector<T>& list) {
  SaveRecord(key, Wrapper<T>{list});
}

}  // namespace market
