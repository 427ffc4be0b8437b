// The component of the boot scene that everything hangs from. It takes the game from launch to a playable shop.
#pragma once

#include "framework/core/ManagerRoot.h"

namespace market {

class Panel_Loading;

class GameRoot : public ManagerRoot {
 public:
  static GameRoot& Instance() { return dynamic_cast<GameRoot&>(Current()); }

  // No platform asks for consent before the game starts.
  static void CheckPrivcy(const Action& callback) { Invoke(callback); }
  static bool IsInternetAvailable();

 private:
  void OnCreate() override;
  void OnStart() override { Start(StartUp()); }

  // The start-up chain, in order. A step that fails leaves the loading panel up with its text.
  Routine StartUp();
  void CheckRes(Panel_Loading& loading);
  void InitGame();
  void GotoGameScene();
  void LoadConfig(Panel_Loading& loading);
  void LoadGameScene();
  void InitModel();
  void EnterGame();
  void FinishLoading();

  void ShowProgress(float progress, const std::string& text);

  Weak<Panel_Loading> _loading;
  float _progress = 0;
};

}  // namespace market
