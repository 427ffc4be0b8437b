/*
 * Init registers OnUpdate with MonoManager; OnUpdate saves once over 15 seconds have passed since
 * the last timed save, and losing focus saves at once.
 */
#include "framework/save/GameSaveManager.h"

#include "engine/core/Clock.h"
#include "framework/core/MonoManager.h"

namespace market {

constexpr int kAutosaveInterval = 15;

void GameSaveManager::Init() { MonoManager::Instance().AddUpdataListener(*this, &GameSaveManager::OnUpdate); }

void GameSaveManager::OnUpdate() {
  if (Clock::Now() <= _recordTime + kAutosaveInterval) return;
  // Noted before saving, so a save that throws also waits the full interval.
  _recordTime = Clock::Now();
  SaveGames();
}

void GameSaveManager::OnFocus(bool focused) {
  if (!focused) SaveGames();
}

}  // namespace market
