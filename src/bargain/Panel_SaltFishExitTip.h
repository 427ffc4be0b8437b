// Asks before a deal is dropped, unless the player has waved the question away for today.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

class Panel_SaltFishExitTip : public UIDialog {
 public:
  // `exit` runs once the player agrees, or at once when there is no need to ask.
  static void ShowPop(Action exit);

  void InitUI() override;
  void OnHide(Action callback) override;

 private:
  void SetNoPop(bool noPop);

  Action _onExit;
  bool _noPop = false;
};

}  // namespace market
