// Two small timing routines, built alone or started on a component.
#pragma once

#include "engine/scene/Component.h"

namespace market::MonoExtension {

inline Routine DelayCall(float seconds, Action action) {
  co_await Seconds(seconds);
  Invoke(action);
}

// The first call is made at once, whatever the count.
inline Routine RepeatCall(int repeatCount, float interval, Action action) {
  Invoke(action);
  for (int calls = 1; calls < repeatCount; ++calls) co_await DelayCall(interval, action);
}

inline Job Continue(Component& component, float seconds, Action action) {
  return component.Start(DelayCall(seconds, std::move(action)));
}

inline Job ContinueRepeat(Component& component, Action action, int repeatCount, float interval) {
  return component.Start(RepeatCall(repeatCount, interval, std::move(action)));
}

}  // namespace market::MonoExtension
