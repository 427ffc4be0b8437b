// Runs the tutorial: decides whether a requested step may start, shows it, and keeps the player's progress.
//
// A view takes part by registering the widget that a step points at, by requesting a step at the moment it makes sense,
// and by raising "HighLightClick" when a widget that a step may point at is used.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "tutorial/GuideIds.h"
#include "tutorial/GuideProgress.h"
#include "tutorial/GuideTargets.h"

namespace market {

class GuideBase;
struct Guide;

class GuideManager : public Component {
 public:
  static GuideManager& Instance() { return *_instance; }
  static bool Exists() { return static_cast<bool>(_instance); }

  // Loads the progress and, while a chain is pending, the overlay; then calls back.
  void Init(Action callback);

  // Dropped without a word if the step is unknown, finished or of another period, or while a step is on screen.
  void TriggerGuide(int guideId);
  // The latest widgets win and the first callback stays. Guard a callback that uses `this`.
  void RegisterGuide(int guideId, GuideWidget highLight, GuideWidget hand, Action callback = {});
  // For the usual case: one widget is both highlight and hand target of these steps.
  void RegisterGuide(std::initializer_list<int> guideIds, GuideWidget widget);

  // A step node reports the end of its step.
  void OverGuide(GuideBase& guideNode, const Guide& guide);
  // Removes the overlay for good.
  void OverAllGuide();

  // The checkpoint from which a relaunch resumes.
  int CurrentGuideTriggerId() const { return _progress.Checkpoint(); }
  // In the order in which they finished.
  const std::vector<int>& CompleteGuideId() const { return _progress.Completed(); }
  bool IsGuiding() const { return _isGuiding; }

  bool IsInitialGuide = false;  // chain 1 is pending or running
  bool IsFirstGuide = false;    // chain 2
  bool IsSecondGuide = false;   // chain 3
  int CurrentGuidingId = 0;     // the step that started last, even if it has ended

 private:
  void LoadData();
  void ResetGuide();
  void SkipMissedChains();
  void JudgeGuideState(const Guide& guide);
  bool* FlagOf(int chain);
  void InitGuide(Action callback);
  void IndexNodes(Node& root);

  const Guide* Admit(int guideId);
  GuideBase* TakeNode(const std::string& name);
  // Back into the pool, hidden and idle.
  void Park(GuideBase& guideNode, const std::string& name);
  void EndChain(const Guide& last);
  void Shield(float seconds);

  static inline Weak<GuideManager> _instance;

  GuideProgress _progress;
  std::map<int, GuideTargets> _targets;
  // Idle step nodes by name; the last one of a name is never handed out, only copied.
  std::map<std::string, std::vector<Weak<GuideBase>>> _guideNodeDic;
  Weak<Node> _guideRoot, _pool, _show, _shield;
  Weak<GuideBase> _guideNode;
  Job _lowerShield;
  bool _isGuiding = false;
};

// GuideManager::Instance(), for brevity: Guides().TriggerGuide(GuideIds::kScanTalk).
inline GuideManager& Guides() { return GuideManager::Instance(); }

}  // namespace market
