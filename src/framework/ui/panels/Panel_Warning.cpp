/*
 * Fills in a dialog and routes its three buttons through Answer, which runs the stored action and
 * then closes the panel. InitUI binds the buttons once; the bindings read the actions at click
 * time, so each ShowWarning can replace them.
 */
#include "framework/ui/panels/Panel_Warning.h"

#include "engine/text/Text.h"

namespace market {

REGISTER_BUILT_IN_PANEL(Panel_Warning);

void Panel_Warning::InitUI() {
  Bind("Content/Button_Confirm", [this] { Answer(_onClickConfirm); });
  Bind("Content/Button_Cancle", [this] { Answer(_onClickCancel); });
  Bind("Content/Button_Close", [this] { Answer(_onClickCancel); });
}

void Panel_Warning::ShowWarning(std::string_view text, bool btnCancel, Action confirm, Action cancel,
                                WarningLabels labels) {
  // The message may be a server's.
  Find<Text>("Content/Text_Warning").SetPlainText(text);
  Find<Text>("Content/Button_Confirm/Text").SetText(labels.confirm);
  Find<Text>("Content/Button_Cancle/Text").SetText(labels.cancel);
  // Without a cancel button, the confirm button moves from x 150 to the centre.
  Find("Content/Button_Confirm").SetPosition({btnCancel ? 150.0f : 0.0f, -144});
  SetShown("Content/Button_Cancle", btnCancel);
  _onClickConfirm = std::move(confirm);
  _onClickCancel = std::move(cancel);
}

// Takes a copy, so the action outlives a change to the member it came from.
void Panel_Warning::Answer(Action action) {
  Contained([&] { Invoke(action); });
  Close();
}

}  // namespace market
