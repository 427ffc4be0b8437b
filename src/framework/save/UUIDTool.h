// A random identifier of this installation, made once and kept in the preference store.
#pragma once

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/store/Prefs.h"
#include "framework/save/PrefKeys.h"

namespace market::UUIDTool {

inline std::string GetUniqueID() {
  std::string id = Prefs::GetString(PrefKeys::UniqueIdentifier);
  if (!id.empty()) return id;
  id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : id) {
    if (digit == 'x') digit = "0123456789abcdef"[Random::Range(0, 16)];
    if (digit == 'y') digit = "89ab"[Random::Range(0, 4)];
  }
  Prefs::SetString(PrefKeys::UniqueIdentifier, id);
  return id;
}

}  // namespace market::UUIDTool
