// What the rules ask of the layers above them, answered with the game's own panels and managers.
#pragma once

#include "model/flow/GameHost.h"

namespace market {

class GameScreens : public GameHost {
 public:
  void InitBargaining() override;
  void InitTutorial(Action ready) override;

  bool IsInitialGuide() const override;
  void LeaveInitialGuide() override;
  void TriggerGuide(int id) override;

  void ShowShop(Action shown) override;
  void ShowHud(Action shown) override;
  void HideHudAndShop() override;
  void CloseCheckstand() override;
  void ShowBattleCall() override;
  void ShowPeriodCard(Action onContinue) override;
};

}  // namespace market
