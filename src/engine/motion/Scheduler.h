// Steps all tweens, delayed calls and routines, in the order in which they were started.
#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/motion/Job.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"

namespace market {

class Scheduler : public Service<Scheduler> {
 public:
  Job Play(Owner& owner, Tween tween);
  // Repeats every `interval` seconds if that is above 0.
  Job Call(Owner& owner, float delay, float interval, Action call);
  // Runs the routine up to its first wait before it returns.
  Job Start(Owner& owner, Routine routine);

  // Work that was started in this frame takes its first step in the next.
  void Step();
  int Count(Work::Kind kind) const;

 private:
  struct Entry {
    std::shared_ptr<Work> work;
    std::int64_t frame;
  };

  Job Add(std::shared_ptr<Work> work);

  std::vector<Entry> _entries;
};

}  // namespace market
