// Mends a loaded record that does not fit the tables, and says so in the log.
#pragma once

#include <functional>
#include <string_view>

namespace market::Repair {

void Clamp(std::string_view field, int& value, int min, int max);
// A level that does not exist becomes 0 or the top one, whichever is nearer.
void Level(std::string_view field, int& level, const std::function<bool(int)>& exists);
// True, and logged, when the goods table lacks the good; the caller drops whatever named it.
bool IsUnknownGood(std::string_view record, int goodId);
// The same for any other id.
bool IsUnknown(std::string_view record, int id, bool known);

}  // namespace market::Repair
