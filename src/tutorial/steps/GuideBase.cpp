#include "tutorial/steps/GuideBase.h"

#include "framework/ui/UIManager.h"
#include "model/config/CampaignRows.h"
#include "tutorial/GuideManager.h"

namespace market {

void GuideBase::Enter(const Guide& guide, GuideTargets targets) {
  _guide = &guide;
  _targets = std::move(targets);
  _running = true;
  ++_entries;
  OnEnter();
}

void GuideBase::OnExit() {
  // A step ends once: a late timer or tap must not hand the node back twice, nor end the step that followed.
  if (!std::exchange(_running, false)) return;
  for (Job& job : std::exchange(_jobs, {})) job.Stop();
  StopListening();
  Guides().OverGuide(*this, *_guide);
}

void GuideBase::GiveInputBack() {
  During(After(0.1f, [] { UI().SetRaycaster(true); }));
}

void GuideBase::ShowHint() {
  SetText("Hint/Text_Hint", _guide->GuideDesc);
  SetShown("Hint", !_guide->GuideDesc.empty());
}

}  // namespace market
