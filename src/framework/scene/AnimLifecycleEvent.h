// Shows its node to play one state of the node's animator, and says when the clip is over.
//
// A clip ends with the event "AnimOverEvent", or with "AnimOverHideSelf" to hide the node as well. A node that
// disappears with its parent stays hidden until the next Play.
#pragma once

#include "engine/scene/Node.h"

namespace market {

class AnimLifecycleEvent : public Component {
 public:
  // Called once; it may be set before or after Play.
  Action OverEvent;

  // From the start.
  void Play(std::string_view state);
  void Play(std::string_view state, Action over);
  using Component::Play;
  bool IsPlaying() const { return Active(); }

  void AnimOverEvent() { Invoke(std::exchange(OverEvent, {})); }
  void AnimOverHideSelf();

 private:
  void OnCreate() override;
  void OnDisable() override;

  int _plays = 0;
};

}  // namespace market
