// Bools and dates in the preference store. Setting one does not flush the store.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/store/Prefs.h"
#include "framework/save/PrefKeys.h"

namespace market {

struct PlayerPrefsEx {
  static bool GetBool(std::string_view key, bool fallback = false) { return Prefs::GetInt(key, fallback) > 0; }
  static void SetBool(std::string_view key, bool value) { Prefs::SetInt(key, value); }

  // A text that cannot be read counts as absent.
  static DateTime GetDate(std::string_view key, DateTime fallback = DateTime::Min()) {
    return DateTime::Parse(Prefs::GetString(key)).value_or(fallback);
  }
  static void SetDate(std::string_view key, DateTime time) { Prefs::SetString(key, time.ToString()); }
};

// Every operation on the store under one name.
struct TPlayerPrefs : Prefs, PlayerPrefsEx {
  TPlayerPrefs() = delete;
};

}  // namespace market
