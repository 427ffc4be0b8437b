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
#include "tutorial/GuideTargets.h"

namespace market {

class GuideBase;
struct Guide;

class GuideManager : public Component {
 public:
  static GuideManager& Instance() { return *_instance; }

  // Loads the progress and, while a chain is pending, the overlay; then calls back.
  void Init(Action callback);

  // Dropped without a word if the step is unknown, finished or of another period, or while a step is on screen.
  void TriggerGuide(int guideId);
  // The latest widgets win and the first callback stays. Guard a callback that uses `this`.
  void RegisterGuide(int guideId, GuideWidget highLight, GuideWidget hand, Action callback = {});
  // For the usual case: one widget is both highlight and hand target of these steps.
  void RegisterGuide(std::initializer_list<int> guideIds, GuideWidget widget);

  // The checkpoint from which a relaunch resumes.
  int CurrentGuideTriggerId() const;
  // In the order in which they finished.
  const std::vector<int>& CompleteGuideId() const;

  bool IsInitialGuide = false;  // chain 1 is pending or running
  bool IsFirstGuide = false;    // chain 2
  bool IsSecondGuide = false;   // chain 3
  int CurrentGuidingId = 0;     // the step that started last, even if it has ended

 private:
  static inline Weak<GuideManager> _instance;
};

// GuideManager::Instance(), for brevity: Guides().TriggerGuide(GuideIds::kScanTalk).
inline GuideManager& Guides() { return GuideManager::Instance(); }

}  // namespace market
