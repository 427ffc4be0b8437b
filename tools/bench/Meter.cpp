/*
 * Reads the system's clocks and memory counters and prints each figure as one aligned line. A
 * clock reading means something only as a difference from an earlier one of the same clock. A
 * missed target changes nothing but the printed verdict.
 */
#include "bench/Meter.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <fstream>

namespace market::bench {
namespace {

constexpr double kMiB = 1 << 20;

double Read(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void Print(std::string_view what, double value, std::string_view unit, std::string_view verdict) {
  // So 123.4 prints as 123, 12.34 as 12.3 and 1.234 as 1.23. The verdict uses the unrounded value,
  // so 33.04 against at most 33 shows 33.0 and MISSED.
  const int decimals = value == std::floor(value) || value >= 100 ? 0 : value >= 10 ? 1 : 2;
  fmt::print("  {:<52}{:>8.{}f} {:<4} {}\n", what, value, decimals, unit, verdict);
}

std::string Verdict(std::string_view bound, double target, bool met) {
  return fmt::format("{:<14}{}", fmt::format("{} {}", bound, target), met ? "met" : "MISSED");
}

}  // namespace

double WallTime() { return Read(CLOCK_MONOTONIC); }
double ThreadTime() { return Read(CLOCK_THREAD_CPUTIME_ID); }
double ProcessTime() { return Read(CLOCK_PROCESS_CPUTIME_ID); }

double ResidentMiB() {
  long size = 0, resident = 0;
  // Both are counted in pages: 25600 resident pages of 4096 bytes make 100 MiB.
  std::ifstream("/proc/self/statm") >> size >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / kMiB;
}

double HeapMiB() {
  // Large blocks are mapped apart from the arenas, so hblkhd is added to uordblks.
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kMiB;
}

void Heading(std::string_view text) { fmt::print("\n{}\n", text); }

void AtMost(std::string_view what, double value, double target, std::string_view unit) {
  Print(what, value, unit, Verdict("at most", target, value <= target));
}

void AtLeast(std::string_view what, double value, double target, std::string_view unit) {
  Print(what, value, unit, Verdict("at least", target, value >= target));
}

void Note(std::string_view what, double value, std::string_view unit) { Print(what, value, unit, ""); }

}  // namespace market::bench
