// A message with a confirm button and, if wanted, a cancel button. Its close button counts as cancelling.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

class Panel_Warning : public UIDialog {
 public:
  void InitUI() override;
  void ShowWarning(std::string_view text, bool btnCancel, Action confirm, Action cancel);
  // In place of "确认" and "取消", for a dialog whose buttons do more than answer it.
  void SetLabels(std::string_view confirm, std::string_view cancel);

 private:
  void Answer(Action action);

  Action _onClickConfirm, _onClickCancel;
};

}  // namespace market
