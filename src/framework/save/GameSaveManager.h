// Holds the saved records and runs the autosave: every 15 seconds, on losing focus and when the application ends.
#pragma once

#include "engine/core/Signal.h"
#include "framework/core/SingletonMono.h"
#include "framework/save/GameSave.h"

namespace market {

class GameSaveManager : public SingletonMono<GameSaveManager> {
 public:
  GameSave GameSaves;
  // A manager joins once, at the end of its load: GameSaveEvent.Connect(*this, &CartManager::SaveData).
  Signal<> GameSaveEvent;

  // Does not move the timed schedule.
  void SaveGames() { GameSaveEvent.Emit(); }
  // Saves stay on the device.
  void UploadGameSaves() {}

 private:
  void Init() override;
  void OnUpdate();
  void OnDisable() override { SaveGames(); }
  void OnFocus(bool focused) override;

  double _recordTime = 0;
};

}  // namespace market
