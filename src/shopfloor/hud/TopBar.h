// The player's level, coins and stamina, under the awning at the top of the HUD.
#pragma once

#include "shopfloor/hud/PlayerBar.h"

namespace market {

class TopBar : public PlayerBar {
 public:
  void InitUI() override;
  // Also takes over the stamina manager's callbacks, which serve one view at a time.
  void Redraw() override;

 private:
  void ShowStamina(const std::string& text);
  void ShowRecovery(double seconds);
  void HideRecovery();
};

}  // namespace market
