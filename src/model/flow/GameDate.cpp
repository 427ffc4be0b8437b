#include "model/flow/GameDate.h"

#include "model/core/Repair.h"

namespace market {

// Keeps the period number well inside an int.
constexpr int kLastYear = 999'999;
// A shop cannot be closed early, so a damaged length must not keep it open for days.
constexpr int kLongestPeriod = 3600;

void GameDate::Repair(int firstPeriod) {
  Repair::Clamp("GameDate.Year", Year, 0, kLastYear);
  Repair::Clamp("GameDate.Month", Month, 1, kMonthsInYear);
  Repair::Clamp("GameDate.Period", Period, firstPeriod, kPeriodsInMonth - 1);
  Repair::Clamp("GameDate.TotalTime", TotalTime, 1, kLongestPeriod);
  Repair::Clamp("GameDate.CurrentTime", CurrentTime, 0, TotalTime);
}

}  // namespace market
