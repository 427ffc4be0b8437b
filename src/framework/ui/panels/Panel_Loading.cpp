/*
 * Passes progress and text on to the bar that InitUI looks up, so InitUI must run before
 * SetProgress.
 */
#include "framework/ui/panels/Panel_Loading.h"

#include "framework/ui/widgets/ProgressBar.h"

namespace market {

REGISTER_BUILT_IN_PANEL(Panel_Loading);

void Panel_Loading::InitUI() { _loading = &Find<ProgressBar_Loading>("ProgressBar"); }

void Panel_Loading::SetProgress(float progress, std::string_view text) { _loading->SetCurrentState(progress, text); }

}  // namespace market
