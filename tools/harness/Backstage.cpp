// The parts of the harness that reach into the game itself rather than into the engine.
#include "framework/save/SavedRecords.h"
#include "framework/ui/UIManager.h"
#include "harness/Harness.h"
#include "online/HttpManager.h"
#include "online/ZenkReport.h"
#include "tutorial/GuideIds.h"

namespace market {

void Harness::WriteVeteranPrefs() {
  // With this checkpoint no step can start, whatever the list holds; it only has to be there.
  Prefs::SetInt(PrefKeys::CurrentGuideIdKey, GuideIds::kAllDone);
  SaveList(PrefKeys::CompleteGuideIdKey, std::vector{GuideIds::kFarewellTalk});
}

void Harness::ShowPanel(std::string_view className) {
  if (!UI().ShowPanelNamed(className)) throw std::runtime_error(Format("there is no panel {0}", className));
}

void Harness::Login(const std::string& channel) { HttpManager::Instance().Login(channel, {}); }

void Harness::StartReporter() { ManagerRoot::Current().node().GetOrAdd<ZenkReport>().Init(); }

}  // namespace market
