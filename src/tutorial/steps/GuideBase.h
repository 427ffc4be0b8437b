// The base of the step kinds. A kind decides what the player sees of a step and what ends it.
#pragma once

#include <vector>

#include "framework/ui/UIBase.h"
#include "tutorial/GuideTargets.h"

namespace market {

struct Guide;

class GuideBase : public UIBase {
 public:
  // Once for each node, which then shows any number of steps.
  virtual void InitGuide() {}
  void Enter(const Guide& guide, GuideTargets targets);
  void Retarget(GuideTargets targets) { _targets = std::move(targets); }

  // How long, at most, taps are held off when the chain pauses after this step.
  float Hold() const { return _hold; }

 protected:
  virtual void OnEnter() = 0;
  // A tap on the node's own full-screen button.
  virtual void OnClick() {}
  // Ends the step, along with its timers and listeners.
  virtual void OnExit();

  const Guide& Step() const { return *_guide; }
  const GuideTargets& Targets() const { return _targets; }
  bool Running() const { return _running; }

  void BindOwnButton() { BindSilent("", &GuideBase::OnClick); }
  // Stops the job when the step ends.
  void During(Job job) { _jobs.push_back(std::move(job)); }
  // A callback that does nothing once this step has ended, even if the node has gone on to show another.
  template <class F>
  auto WhileRunning(F call) {
    return Guard([this, entry = _entries, call = std::move(call)](auto... args) {
      if (_running && entry == _entries) call(args...);
    });
  }
  // After a moment, so that a double tap on the last widget does not land on this one.
  void GiveInputBack();
  // Puts the step's words into the child "Hint", which shows only if there are any.
  void ShowHint();

 private:
  void Configure(const Attributes& attributes) override { attributes.Read("hold", _hold); }

  const Guide* _guide = nullptr;
  GuideTargets _targets;
  std::vector<Job> _jobs;
  float _hold = 0;
  int _entries = 0;
  bool _running = false;
};

}  // namespace market
