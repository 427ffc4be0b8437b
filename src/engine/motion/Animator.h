// Plays the keyframed clips that a template gives it, one named state at a time, while its node is active.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace market {

struct ClipTrack;

struct Clip {
  struct Event {
    float time;
    std::string name;
  };

  std::string name, next;
  float length = 0;
  bool loop = false;
  std::vector<Event> events;
  std::vector<std::shared_ptr<const ClipTrack>> tracks;
};

class Animator : public Component {
 public:
  // Carries the name of each event that a clip reaches.
  Signal<const std::string&> EventReached;

  // From its start; the first pose is taken at once. An unknown state is an error.
  void PlayState(std::string_view state);
  void Stop();
  // Jumps to the last pose of a clip that does not loop and raises its remaining events.
  void Finish();

  bool Playing() const { return _playing; }
  const Clip* Current() const { return _current < 0 ? nullptr : &_clips[_current]; }
  std::vector<Clip>& Clips() { return _clips; }

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

 private:
  struct Target {
    Weak<Node> node;
    Vec2 rest;
  };

  void AdvanceTo(float time);
  void Pose() const;

  std::vector<Clip> _clips;
  std::vector<std::vector<Target>> _targets;  // by clip and track
  std::string _initial;
  int _current = -1;
  int _run = 0;  // changes whenever a clip starts or stops
  float _time = 0;
  size_t _nextEvent = 0;
  bool _playing = false;
};

}  // namespace market
