#include "model/flow/GameDate.h"

#include "model/core/Repair.h"

namespace market {

// Keeps the period number well inside an int.
constexpr int kLastYear = 999'999;

void GameDate::Repair(int firstPeriod) {
  Repair::Clamp("GameDate.Year", Year, 0, kLastYear);
  Repair::Clamp("GameDate.Month", Month, 1, kMonthsInYear);
  Repair::Clamp("GameDate.Period", Period, firstPeriod, kPeriodsInMonth - 1);
  Repair::Clamp("GameDate.TotalTime", TotalTime, 1, std::numeric_limits<int>::max());
  Repair::Clamp("GameDate.CurrentTime", CurrentTime, 0, TotalTime);
}

}  // namespace market
