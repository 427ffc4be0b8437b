// A handle to a tween, a delayed call or a routine. Dropping the handle does not stop the work.
#pragma once

#include <memory>

#include "engine/core/Owner.h"

namespace market {

// One piece of deferred work, stepped once a frame by the scheduler.
class Work {
 public:
  enum class Kind { Tween, Call, Routine };

  Work(Kind kind, Owner& owner) : kind(kind), _owner(owner) {}
  virtual ~Work() = default;

  bool Running() const { return !_over && _owner; }
  void Stop() { _over = true; }

  virtual void Step(float seconds) = 0;
  virtual void Finish() { Stop(); }

  const Kind kind;

 private:
  Weak<Owner> _owner;
  bool _over = false;
};

class Job {
 public:
  Job() = default;
  explicit Job(const std::shared_ptr<Work>& work) : _work(work) {}

  bool Running() const { return Live() != nullptr; }

  // Leaves things as they stand; nothing more is called.
  void Stop() {
    if (const auto work = Live()) work->Stop();
  }

  // A tween jumps to its end and runs its remaining callbacks, a delayed call is made now; anything endless just stops.
  void Finish() {
    if (const auto work = Live()) work->Finish();
  }

 private:
  std::shared_ptr<Work> Live() const {
    auto work = _work.lock();
    return work && work->Running() ? work : nullptr;
  }

  std::weak_ptr<Work> _work;
};

}  // namespace market
