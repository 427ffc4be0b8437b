// Relays the frame to plain listeners, and hosts routines that must outlive whoever started them.
#pragma once

#include "engine/core/Signal.h"
#include "framework/core/SingletonMono.h"

namespace market {

class MonoController : public Component {
 public:
  Signal<> updataEvent;

 protected:
  void Update() override { updataEvent.Emit(); }
};

class MonoManager : public SingletonMono<MonoManager> {
 public:
  // `listener` is a lambda or a method of `owner`.
  template <class F>
  void AddUpdataListener(Owner& owner, F listener) {
    _controller->updataEvent.Connect(owner, std::move(listener));
  }
  void RemoveUpdataListener(const Owner& owner) { _controller->updataEvent.Disconnect(owner); }

  Job StartRoutine(Routine routine);
  void StopRoutine(Job routine) { routine.Stop(); }
  void StopAllRoutines();

 private:
  void Init() override { _controller = &node().GetOrAdd<MonoController>(); }

  MonoController* _controller = nullptr;
  std::vector<Job> _routines;
};

}  // namespace market
