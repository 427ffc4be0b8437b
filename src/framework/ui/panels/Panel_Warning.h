// A message with a confirm button and, if wanted, a cancel button. Its close button counts as cancelling.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

// Other labels suit a dialog whose buttons do more than answer it.
struct WarningLabels {
  std::string_view confirm = "确认", cancel = "取消";
};

class Panel_Warning : public UIDialog {
 public:
  void InitUI() override;
  void ShowWarning(std::string_view text, bool btnCancel, Action confirm, Action cancel, WarningLabels labels = {});

 private:
  void Answer(Action action);

  Action _onClickConfirm, _onClickCancel;
};

}  // namespace market
