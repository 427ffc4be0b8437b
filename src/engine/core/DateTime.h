// An instant, seen through the device's local calendar. Differences are true seconds, whatever the clocks did between.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace market {

class DateTime {
 public:
  struct Calendar {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    bool operator==(const Calendar&) const = default;
  };

  // The form in which dates are stored, the same in every locale.
  static constexpr std::string_view kStandard = "yyyy-MM-dd HH:mm:ss";

  // The minimum date, 0001-01-01 00:00:00.
  DateTime();

  static DateTime Min() { return {}; }
  static DateTime Now();
  static DateTime Today() { return Now().Date(); }
  // Clamped to the years 1 to 9999.
  static DateTime FromUnix(double seconds);
  static DateTime FromLocal(const Calendar& local);

  // Reads the standard form, also with a "T" for the blank. Nothing for any other text or an impossible date.
  static std::optional<DateTime> Parse(std::string_view text);
  // Reads "Tue, 02 Jun 2026 08:00:00 GMT", also with "GMT+08:00" or "+08:00" as the zone.
  static std::optional<DateTime> ParseHttp(std::string_view text);

  // Whole Unix seconds, the fraction dropped.
  std::int64_t Unix() const { return static_cast<std::int64_t>(_unix); }
  Calendar Local() const;
  int Year() const { return Local().year; }
  // The midnight with which this day began.
  DateTime Date() const;
  bool SameDay(DateTime other) const { return Date() == other.Date(); }

  // Fills yyyy, MM, dd, HH, mm and ss; everything else stays as it stands.
  std::string ToString(std::string_view pattern = kStandard) const;

  DateTime AddSeconds(double seconds) const { return FromUnix(_unix + seconds); }
  // These keep the time of day.
  DateTime AddDays(int days) const;
  DateTime AddYears(int years) const;

  // In seconds.
  double operator-(DateTime earlier) const { return _unix - earlier._unix; }
  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(double unixSeconds) : _unix(unixSeconds) {}

  double _unix;
};

}  // namespace market
