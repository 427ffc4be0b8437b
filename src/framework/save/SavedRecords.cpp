#include "framework/save/SavedRecords.h"

#include "engine/core/Log.h"

namespace market {

void SetAsideDamaged(std::string_view key, std::string_view reason) {
  const std::string refuge = Format("{0}.damaged", key);
  Prefs::SetString(refuge, Prefs::GetString(key));
  // Moved rather than copied, so that the next start does not read it, and report it, again.
  Prefs::Delete(key);
  Prefs::Flush();
  Log::Error("{0} cannot be read ({1}); its text is kept in {2}", key, reason, refuge);
}

}  // namespace market
