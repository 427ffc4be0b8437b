/*
 * Resumes a suspended coroutine once the condition in its promise holds; timed waits are stored as
 * such a condition.
 */
#include "engine/motion/Routine.h"

#include "engine/core/Clock.h"

namespace market {

bool Routine::Step() {
  if (_handle.done()) return true;
  auto& ready = _handle.promise().ready;
  if (ready && !ready()) return false;
  // Cleared first, because the resumed code may set a new condition at its next wait.
  ready = nullptr;
  _handle.resume();
  return _handle.done();
}

void Seconds::await_suspend(Routine::Handle routine) {
  routine.promise().ready = [due = Clock::Now() + _seconds] { return Clock::Now() >= due - 1e-6; };
}

}  // namespace market
