#include "framework/scene/AnimLifecycleEvent.h"

#include "engine/motion/Animator.h"

namespace market {

REGISTER_COMPONENT(AnimLifecycleEvent);

void AnimLifecycleEvent::Play(std::string_view state) {
  ++_plays;
  SetActive(true);
  Find<Animator>("").PlayState(state);
}

void AnimLifecycleEvent::Play(std::string_view state, Action over) {
  OverEvent = std::move(over);
  Play(state);
}

void AnimLifecycleEvent::AnimOverHideSelf() {
  const int plays = _plays;
  AnimOverEvent();
  // The callback may have started the next clip, which must not be hidden with this one.
  if (plays == _plays && Alive()) SetActive(false);
}

void AnimLifecycleEvent::OnCreate() {
  Find<Animator>("").EventReached.Connect(*this, [this](const std::string& event) {
    if (event == "AnimOverEvent") AnimOverEvent();
    if (event == "AnimOverHideSelf") AnimOverHideSelf();
  });
}

void AnimLifecycleEvent::OnDisable() { SetActive(false); }

}  // namespace market
