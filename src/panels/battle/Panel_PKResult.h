// How a battle ended: the win with the next rival's entrance, or the loss with a parting taunt.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

struct Pk;

class Panel_PKResult : public UIBasePanel {
 public:
  void InitUI() override;
  // For a battle that PKManager::GetPKResult has already recorded. `callback` runs when the player goes on.
  void SetPKResult(bool result, Action callback);

 private:
  void ShowWin();
  void ShowLoss();
  void DrawHandOver(const Pk& beaten, const Pk& next);
  void SetHead(std::string_view path, const Pk& rival);
  void OnClickContinueButton();

  Action _callback;
};

}  // namespace market
