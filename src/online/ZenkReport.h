// The usage reporter: from Init on, it posts a batch to the collector for each analytics event. A report that does not
// arrive is lost.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "framework/events/AnalyticsEvents.h"

namespace market {

class ZenkReport : public Component {
 public:
  static inline Weak<ZenkReport> Instance;

  // Call once: every call adds its listeners.
  void Init();

  // ---- Properties of the user. The two "first" reports are made once for an installation.

  void FirstLoginReport();
  void LoginReport();
  void FirstAdReport();
  void AdReport();
  void LevelReport();
  void TaskReport();
  void RoleLevelReport();

  // ---- Events

  void BasicEventReport(event_basic name);
  void TutorEventReport(event_tutor name, bool success);
  void ChapterStartEventReport(int chapter);
  void ChapterSettleEventReport(double income, int levelsGained, double profit);
  void ChapterPKEventReport(bool success, double income);
  void AdPopEventReport(const std::string& placement);
  void AdClickEventReport(const std::string& placement);
  void AdWatchEventReport(bool success);
  void AdFailEventReport(const std::string& step, const std::string& code);

 private:
  bool _firstLogin = false, _firstAd = false;
  int _watchAdCount = 0;  // over all runs
  bool _adInPeriod = false;
  std::optional<std::string> _adPopType;  // the placement of this run's last click
};

}  // namespace market
