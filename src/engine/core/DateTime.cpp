/*
 * Converts between Unix seconds and calendar fields. Text goes through Match, which compares it
 * with a pattern and yields only a calendar that exists; mktime reads local fields in the device's
 * zone, and localtime_r leads back. Steps by day or year change the local fields and convert
 * again. These paths end in FromUnix, which clamps the result; the default constructor bypasses
 * it, since it supplies the lower bound.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"

namespace market {
namespace {

using Calendar = DateTime::Calendar;

struct Field {
  std::string_view letters;
  int Calendar::*value;
};

constexpr Field kFields[] = {{"yyyy", &Calendar::year}, {"MM", &Calendar::month},  {"dd", &Calendar::day},
                             {"HH", &Calendar::hour},   {"mm", &Calendar::minute}, {"ss", &Calendar::second}};

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

constexpr double kEndOfYear9999 = 253402300799;

const Field* FieldAt(std::string_view pattern) {
  const Field* found = std::ranges::find_if(kFields, [&](const Field& f) { return pattern.starts_with(f.letters); });
  return found == std::end(kFields) ? nullptr : found;
}

// A tm counts months from 0 and years from 1900; the -1 lets mktime work out whether summer time
// applies.
std::tm ToTm(const Calendar& c) {
  return {.tm_sec = c.second,
          .tm_min = c.minute,
          .tm_hour = c.hour,
          .tm_mday = c.day,
          .tm_mon = c.month - 1,
          .tm_year = c.year - 1900,
          .tm_isdst = -1};
}

double LocalToUnix(const Calendar& local) {
  std::tm parts = ToTm(local);
  return static_cast<double>(std::mktime(&parts));
}

bool Exists(const Calendar& c) {
  return c.year >= 1 && (std::chrono::year(c.year) / c.month / c.day).ok() && c.hour < 24 && c.minute < 60 &&
         c.second < 60;
}

// The fields that the pattern does not name are those of the minimum date.
std::optional<Calendar> Match(std::string_view text, std::string_view pattern) {
  // A field is as wide as its letters, so one index walks both strings: in "2026-06-02" against
  // "yyyy-MM-dd", 2026 is taken at 0, the dash at 4 and 06 at 5.
  if (text.size() != pattern.size()) return std::nullopt;
  Calendar calendar;
  for (std::size_t at = 0; at < text.size();) {
    if (const Field* field = FieldAt(pattern.substr(at))) {
      const std::string_view digits = text.substr(at, field->letters.size());
      if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
      calendar.*field->value = market::Parse<int>(digits).value_or(0);
      at += digits.size();
    } else if (text[at] == pattern[at]) {
      ++at;
    } else {
      return std::nullopt;
    }
  }
  return Exists(calendar) ? std::optional(calendar) : std::nullopt;
}

std::optional<int> SecondsAheadOfGreenwich(std::string_view zone) {
  if (zone == "GMT") return 0;
  if (zone.starts_with("GMT")) zone.remove_prefix(3);
  const bool behind = zone.starts_with('-');
  const auto offset = Match(zone, behind ? "-HH:mm" : "+HH:mm");
  if (!offset) return std::nullopt;
  // "-05:30" gives -(5 * 3600 + 30 * 60) = -19800.
  return (offset->hour * 3600 + offset->minute * 60) * (behind ? -1 : 1);
}

}  // namespace

DateTime::DateTime() : _unix(LocalToUnix({})) {}

DateTime DateTime::Now() { return FromUnix(Clock::Wall()); }

DateTime DateTime::FromUnix(double seconds) {
  if (seconds >= 0) return DateTime(std::min(seconds, kEndOfYear9999));
  // The minimum takes a call to mktime, so it is worked out only for instants before 1970. A value
  // that is not a number also comes here and gives the minimum.
  return DateTime(std::max(Min()._unix, seconds));
}

DateTime DateTime::FromLocal(const Calendar& local) { return FromUnix(LocalToUnix(local)); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  for (const std::string_view pattern : {kStandard, std::string_view("yyyy-MM-ddTHH:mm:ss")}) {
    if (const auto local = Match(text, pattern)) return FromLocal(*local);
  }
  return std::nullopt;
}

std::optional<DateTime> DateTime::ParseHttp(std::string_view text) {
  const std::vector<std::string_view> words = Words(text);
  if (words.size() != 6) return std::nullopt;
  // An unknown month is "found" at the end and becomes 12 + 1 = 13, a month that Match refuses.
  const auto month = std::ranges::find(kMonths, words[2]) - kMonths.begin() + 1;
  const auto calendar = Match(Format("{0}-{1:d2}-{2} {3}", words[3], month, words[1], words[4]), kStandard);
  const auto ahead = SecondsAheadOfGreenwich(words[5]);
  if (!calendar || !ahead) return std::nullopt;
  std::tm parts = ToTm(*calendar);
  // timegm reads the fields as Greenwich time, whatever the device's zone; 08:00 at +08:00, less
  // 28800 seconds, is 00:00 there.
  return FromUnix(static_cast<double>(timegm(&parts) - *ahead));
}

Calendar DateTime::Local() const {
  // Rounds down, not towards zero: -0.5 belongs to second -1, the last of 1969 in Greenwich.
  const auto seconds = static_cast<std::time_t>(std::floor(_unix));
  std::tm parts{};
  localtime_r(&seconds, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

DateTime DateTime::Date() const {
  const Calendar local = Local();
  return FromLocal({local.year, local.month, local.day});
}

std::string DateTime::ToString(std::string_view pattern) const {
  const Calendar local = Local();
  std::string text;
  while (!pattern.empty()) {
    const Field* field = FieldAt(pattern);
    const std::size_t width = field ? field->letters.size() : 1;
    // The number of letters is also the least number of digits, so year 5 fills yyyy as 0005.
    text += field ? fmt::format("{:0{}}", local.*field->value, width) : std::string(1, pattern.front());
    pattern.remove_prefix(width);
  }
  return text;
}

DateTime DateTime::AddDays(int days) const {
  Calendar local = Local();
  // The day may run past the month, as mktime carries it over: 31 January plus 1 is day 32, which
  // becomes 1 February.
  local.day += days;
  return FromLocal(local);
}

DateTime DateTime::AddYears(int years) const {
  Calendar local = Local();
  local.year += years;
  // One year after 29 February 2024 is thus 28 February 2025; mktime alone would make it 1 March.
  if (!Exists(local)) --local.day;  // 29 February
  return FromLocal(local);
}

}  // namespace market
