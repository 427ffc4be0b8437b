/*
 * Keeps all preferences in memory and writes back only the keys that changed. Reads use the map
 * alone, while Set and Delete edit it and note the key in _changed. Flush merely raises a flag;
 * the next Commit lowers it and hands the noted keys to the file.
 */
#include "engine/store/Prefs.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/store/PrefsFile.h"

namespace market {
namespace {

template <class T>
T Read(std::string_view key, T fallback) {
  const auto found = Prefs::All().find(key);
  const T* value = found == Prefs::All().end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

Prefs::Prefs(const std::string& dataFolder, Durability durability)
    : _file(std::make_unique<PrefsFile>(dataFolder, durability)), _values(_file->Load()) {}

Prefs::~Prefs() {
  _flushed = true;
  Commit();
}

int Prefs::GetInt(std::string_view key, int fallback) { return Read(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Read(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Read(key, std::string(fallback));
}

void Prefs::Set(std::string_view key, Value value) {
  Prefs& self = Get();
  // An equal value costs no write. The kind counts too: int 1 and float 1 differ.
  if (const auto found = self._values.find(key); found != self._values.end() && found->second == value) return;
  self._changed.emplace(key);
  self._values[std::string(key)] = std::move(value);
}

void Prefs::Delete(std::string_view key) {
  Prefs& self = Get();
  if (const auto found = self._values.find(key); found != self._values.end()) {
    // Noted before the erase, since `key` may point into the very entry that goes, as it does from
    // DeleteAll.
    self._changed.insert(found->first);
    self._values.erase(found);
  }
}

void Prefs::DeleteAll() {
  while (!All().empty()) Delete(All().begin()->first);
}

bool Prefs::Commit() {
  if (!std::exchange(_flushed, false) || _changed.empty()) return true;
  try {
    _file->Write(_changed, _values);
  } catch (const std::exception& error) {
    Log::Error("the game could not be saved: {0}", error.what());
    return false;
  }
  // Reached only after a successful write, so a failed one keeps its keys.
  _changed.clear();
  return true;
}

}  // namespace market
