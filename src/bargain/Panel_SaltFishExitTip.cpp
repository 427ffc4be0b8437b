/*
 * Runs the exit action at once if today's date is stored, and otherwise keeps it in the panel
 * until the exit button takes it. The player's tick lives in _noPop and is stored when the panel
 * hides.
 */
#include "bargain/Panel_SaltFishExitTip.h"

#include "framework/save/PlayerPrefsEx.h"
#include "framework/ui/UIManager.h"

namespace market {

REGISTER_PANEL(Panel_SaltFishExitTip);

void Panel_SaltFishExitTip::ShowPop(Action exit) {
  if (PlayerPrefsEx::GetDate(PrefKeys::NoPopSaltFishExitTipKey).SameDay(DateTime::Now())) return Invoke(exit);
  UI().ShowPanel<Panel_SaltFishExitTip>([exit](Panel_SaltFishExitTip& panel) { panel._onExit = exit; });
}

void Panel_SaltFishExitTip::InitUI() {
  Bind("Content/Button_Close", &Panel_SaltFishExitTip::Close);
  Bind("Content/Button_NoPop", [this] { SetNoPop(!_noPop); });
  Bind("Content/Button_Exit", [this] {
    Close();
    // The action is taken out of the member as it runs, so one showing can run it once at most.
    Invoke(std::exchange(_onExit, {}));
  });
  SetNoPop(false);
}

void Panel_SaltFishExitTip::OnHide(Action callback) {
  if (_noPop) PlayerPrefsEx::SetDate(PrefKeys::NoPopSaltFishExitTipKey, DateTime::Now());
  UIDialog::OnHide(std::move(callback));
}

void Panel_SaltFishExitTip::SetNoPop(bool noPop) {
  _noPop = noPop;
  SetShown("Content/Button_NoPop/Image_Hook", noPop);
}

}  // namespace market
