/*
 * Wraps tweens, delayed calls and routines as Work and steps them from one list. Work is stamped
 * with the frame it was added in, and Step() passes over it until that frame is past. Failures are
 * contained for each piece of work, so the others still get their step. Work that was stopped or
 * lost its owner stays in the list until the sweep at the end of Step().
 */
#include "engine/motion/Scheduler.h"

#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace market {
namespace {

class TweenWork : public Work {
 public:
  // `_tween` is declared before `_done`, so it already holds the tween when TakeDone() empties it.
  TweenWork(Owner& owner, Tween tween) : Work(Kind::Tween, owner), _tween(std::move(tween)), _done(_tween.TakeDone()) {}

  void Step(float seconds) override { AdvanceTo(static_cast<float>(_time += seconds)); }
  void Finish() override { _tween.Endless() ? Stop() : AdvanceTo(std::numeric_limits<float>::infinity()); }

 private:
  void AdvanceTo(float time) {
    if (!_tween.Advance(time, [this] { return Running(); }) || !Running()) return;
    // Stopped before the callback, which therefore sees this job as no longer running.
    Stop();
    Invoke(_done);
  }

  Tween _tween;
  Action _done;
  double _time = 0;
};

class CallWork : public Work {
 public:
  CallWork(Owner& owner, float delay, float interval, Action call)
      : Work(Kind::Call, owner), _left(delay), _interval(interval), _call(std::move(call)) {}

  void Step(float seconds) override {
    // Running late shortens the next wait: with an interval of 1, a call that is 0.2 late leaves
    // 0.8, so the beat does not drift.
    if ((_left -= seconds) > 1e-5) return;
    // After a stall a repeating call runs once, not once for each interval that it missed.
    _left = std::max(_left + _interval, 0.0);
    // A single call is over before it is made, so it is not tried again if it fails.
    if (_interval <= 0) Stop();
    _call();
  }

  void Finish() override {
    Stop();
    if (_interval <= 0) _call();
  }

 private:
  double _left, _interval;
  Action _call;
};

class RoutineWork : public Work {
 public:
  RoutineWork(Owner& owner, Routine routine) : Work(Kind::Routine, owner), _routine(std::move(routine)) {}

  void Step(float) override {
    if (_routine.Step()) Stop();
  }

 private:
  Routine _routine;
};

// A call that fails may well succeed next time; a tween or routine that fails cannot go on.
void StepContained(Work& work, float seconds) {
  if (work.Running() && !Contained([&] { work.Step(seconds); }) && work.kind != Work::Kind::Call) work.Stop();
}

}  // namespace

Job Scheduler::Play(Owner& owner, Tween tween) { return Add(std::make_shared<TweenWork>(owner, std::move(tween))); }

Job Scheduler::Call(Owner& owner, float delay, float interval, Action call) {
  return Add(std::make_shared<CallWork>(owner, delay, interval, std::move(call)));
}

Job Scheduler::Start(Owner& owner, Routine routine) {
  const auto work = std::make_shared<RoutineWork>(owner, std::move(routine));
  const Job job = Add(work);
  StepContained(*work, 0);
  return job;
}

Job Scheduler::Add(std::shared_ptr<Work> work) {
  _entries.push_back({std::move(work), Clock::Frame()});
  return Job(_entries.back().work);
}

void Scheduler::Step() {
  // Indexed, with the size read anew each time, because a step may start work and so reallocate
  // `_entries`.
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].frame < Clock::Frame()) StepContained(*_entries[i].work, Clock::Delta());
  }
  std::erase_if(_entries, [](const Entry& entry) { return !entry.work->Running(); });
}

int Scheduler::Count(Work::Kind kind) const {
  return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [kind](const Entry& entry) {
    return entry.work->kind == kind && entry.work->Running();
  }));
}

}  // namespace market
