// Mends a loaded record that does not fit the tables, and says so in the log.
#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace market::Repair {

// More than anything in the game comes to, and few enough that a whole shop's worth adds up within an int.
inline constexpr int kMostCounted = 10'000'000;

void Note(std::string_view record, std::string_view what);

void Clamp(std::string_view field, int& value, int min, int max);
void Clamp(std::string_view field, float& value, float min, float max);
void Clamp(std::string_view field, double& value, double min, double max);
// For pieces, points, seconds and prices.
template <class Number>
void Count(std::string_view field, Number& value) {
  Clamp(field, value, Number{0}, Number{kMostCounted});
}
// For an enumeration that runs from 0 to `last`.
template <class Enum>
void Member(std::string_view field, Enum& value, Enum last) {
  int number = static_cast<int>(value);
  Clamp(field, number, 0, static_cast<int>(last));
  value = static_cast<Enum>(number);
}
// A level that does not exist becomes 0 or the top one, whichever is nearer.
void Level(std::string_view field, int& level, const std::function<bool(int)>& exists);
// True, and logged, when the goods table lacks the good; the caller drops whatever named it.
bool IsUnknownGood(std::string_view record, int goodId);
// The same for any other id.
bool IsUnknown(std::string_view record, int id, bool known);

// Drops the records whose id is not known, and those that repeat an earlier one's.
template <class Entry, class Id, class Known>
void KeepKnownOnce(std::string_view record, std::vector<Entry>& list, Id id, Known known) {
  std::vector<int> seen;
  std::erase_if(list, [&](const Entry& entry) {
    const int each = std::invoke(id, entry);
    const bool repeated = std::ranges::find(seen, each) != seen.end();
    seen.push_back(each);
    return IsUnknown(record, each, !repeated && known(each));
  });
}

}  // namespace market::Repair
