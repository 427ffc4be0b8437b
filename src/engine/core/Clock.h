// The game's one source of time: frame time, and the wall clock, which is either the system's or simulated.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Service.h"

namespace market {

class Clock : public Service<Clock> {
 public:
  // Given a start (Unix seconds), the wall clock follows the frames instead of the system.
  explicit Clock(std::optional<double> simulatedStart = std::nullopt) : _simulated(simulatedStart) {}

  // Seconds of game time since the application started.
  static double Now() { return Get()._now; }
  // Seconds since the previous frame.
  static float Delta() { return Get()._delta; }
  static std::int64_t Frame() { return Get()._frame; }
  // The wall clock in Unix seconds.
  static double Wall();

  void BeginFrame(double seconds);
  void ShiftWall(double seconds) { _shift += seconds; }

 private:
  std::optional<double> _simulated;
  double _shift = 0;
  double _now = 0;
  float _delta = 0;
  std::int64_t _frame = 0;
};

}  // namespace market
