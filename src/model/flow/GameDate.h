// A moment of the game's calendar: three ten-day periods a month, twelve months a year.
#pragma once

#include "engine/store/Record.h"

namespace market {

struct GameDate {
  static constexpr int kPeriodsInMonth = 3, kMonthsInYear = 12, kPeriodsInYear = kPeriodsInMonth * kMonthsInYear;

  int Year = 0;
  int Month = 1;
  int Period = 0;
  int TotalTime = 180;  // the period's length in seconds
  int CurrentTime = 0;

  // Periods are numbered from 1.
  int Number() const { return Year * kPeriodsInYear + (Month - 1) * kPeriodsInMonth + Period + 1; }
  static GameDate FromNumber(int number) {
    const int index = number - 1;
    return {index / kPeriodsInYear, index % kPeriodsInYear / kPeriodsInMonth + 1, index % kPeriodsInMonth};
  }
  // Brings a loaded date into range. The period before the game's first is allowed where `firstPeriod` is -1.
  void Repair(int firstPeriod = 0);

  void Fields(Archive& a) {
    a("Year", Year)("Month", Month)("Period", Period)("TotalTime", TotalTime)("CurrentTime", CurrentTime);
  }
};

}  // namespace market
