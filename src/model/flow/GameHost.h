// All that the rules ask of the screens, the tutorial and the bargaining mode. It sits on the game manager's node.
#pragma once

#include "engine/scene/Component.h"

namespace market {

class GameHost : public Component {
 public:
  // ---- The last two steps of the start-up

  virtual void InitBargaining() = 0;
  virtual void InitTutorial(Action ready) = 0;

  // ---- The tutorial

  virtual bool IsInitialGuide() const = 0;
  // Passes from the first-run chain to the one that follows it.
  virtual void LeaveInitialGuide() = 0;
  virtual void TriggerGuide(int id) = 0;

  // ---- Screens; a callback may be empty

  virtual void ShowShop(Action shown) = 0;
  virtual void ShowHud(Action shown) = 0;
  virtual void HideHudAndShop() = 0;
  virtual void CloseCheckstand() = 0;
  virtual void ShowBattleCall() = 0;
  virtual void ShowPeriodCard(Action onContinue) = 0;
};

}  // namespace market
