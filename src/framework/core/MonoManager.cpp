/*
 * Starts routines on the shared controller and remembers their jobs, dropping finished ones at
 * each start, so all can be stopped together.
 */
#include "framework/core/MonoManager.h"

namespace market {

Job MonoManager::StartRoutine(Routine routine) {
  std::erase_if(_routines, [](const Job& job) { return !job.Running(); });
  const Job job = _controller->Start(std::move(routine));
  _routines.push_back(job);
  return job;
}

void MonoManager::StopAllRoutines() {
  for (Job& routine : std::exchange(_routines, {})) routine.Stop();
}

}  // namespace market
