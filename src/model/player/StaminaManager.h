// Stamina, which replenishing and hurrying a delivery spend and which comes back on the wall clock.
#pragma once

#include "engine/store/Record.h"
#include "framework/core/SingletonMono.h"
#include "framework/save/DateTimeData.h"

namespace market {

struct StaminaData {
  static constexpr int kInfinite = -1;

  int Current = 0;
  int CurrentMax = 0;  // 0 until it is set up
  int AddCount = 0;    // raises of the maximum taken by video
  DateTimeData NextRecoveryTime;
  DateTimeData InfinateStartTime;
  DateTimeData InfinateEndTime;

  void Fields(Archive& a) {
    a("Current", Current)("CurrentMax", CurrentMax)("AddCount", AddCount)("NextRecoveryTime", NextRecoveryTime);
    a("InfinateStartTime", InfinateStartTime)("InfinateEndTime", InfinateEndTime);
  }
};

// What the next video would give.
struct StaminaOffer {
  bool addMax;
  int add;
  int infinite;  // minutes
};

class StaminaManager : public SingletonMono<StaminaManager> {
 public:
  // The HUD sets these: the text to show, the seconds until the next point, and that the countdown is out of date.
  std::function<void(const std::string&)> StaminaChangeEvent;
  std::function<void(double)> TimerUpdateEvent;
  Action TimerCompleteEvent;
  void ClearEvent();

  StaminaData& Data() const;
  void SaveData();

  int CurrentStamina() const { return Data().Current; }
  // Also ends a spell whose time is over or whose day has passed.
  bool IsInfiniteStamina();
  bool ConsumeStamina(int amount);
  void RecoverStamina(int amount);
  void ResetStamina();
  // Sends the display text.
  void UpdateStamina();

  StaminaOffer HaveNextMaxStamina() const;
  void AddMaxStamina();
  void EnableInfiniteStamina();
  // Prolongs a spell that is running.
  void EnableInfiniteStamina(int minutes);

 private:
  void Init() override;
  void Update() override;
  void LoadData();
  void PlayerLevelUp();
  void RestartRecovery();
  void SetInfinite(DateTime start, DateTime from, int minutes);
  void ShowCurrent() const;
  // Of a running spell, as the text shows them: whole minutes, at least one.
  int InfiniteMinutesLeft() const;

  int _maxStamina = 0, _initialMax = 0, _playerLevelUpAdd = 0;
  int _addStamina = 0, _adAddMaxCount = 0, _infiniteMinutes = 0;
  int _staminaRecoveryTime = 0;
  int _shownMinutes = 0;  // those of the spell's text last sent
};

}  // namespace market
