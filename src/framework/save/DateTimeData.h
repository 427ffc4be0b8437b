// An instant in a saved record, in whole Unix seconds. It converts to and from DateTime by itself.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/store/Record.h"

namespace market {

struct DateTimeData {
  DateTimeData() = default;
  // A date before 1970, the minimum date among them, is stored as the morning of 1980-01-01.
  DateTimeData(DateTime time) : Value((time.Year() < 1970 ? DateTime::FromLocal({1980, 1, 1, 8}) : time).Unix()) {}

  DateTime Time() const { return DateTime::FromUnix(static_cast<double>(Value)); }
  operator DateTime() const { return Time(); }

  void Fields(Archive& a) { a("Value", Value); }

  std::int64_t Value = 0;
};

}  // namespace market
