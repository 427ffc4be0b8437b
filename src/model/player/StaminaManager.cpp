/*
 * Runs the stamina meter: spending, timed recovery, a growing maximum and spells of infinite
 * stamina. A negative Current marks a spell, so code that compares or adds to it first has to
 * settle whether one is running, which IsInfiniteStamina does and, once the spell is over, also
 * refills the meter. Update drives recovery from a stored time rather than a counter, so time away
 * counts. Views follow through three callbacks. The player's record has to be loaded before Init.
 */
#include "model/player/StaminaManager.h"

#include "framework/events/EventManager.h"
#include "framework/save/PlayerPrefsEx.h"
#include "model/config/JsonManager.h"
#include "model/core/Saving.h"
#include "model/player/PlayerDataManager.h"

namespace market {

namespace {

constexpr int kSecondsInMinute = 60;

// A new game has none of these keys, and so starts full.
StaminaData ReadOlderKeys(int initialMax) {
  // A missing time reads as a year ago, so that a spell counts as long over.
  const auto time = [](std::string_view key) { return PlayerPrefsEx::GetDate(key, DateTime::Now().AddYears(-1)); };
  return {.Current = Prefs::GetInt(PrefKeys::CurrentStamina, initialMax),
          .CurrentMax = Prefs::GetInt(PrefKeys::CurrentMaxStaminaKey, initialMax),
          .AddCount = Prefs::GetInt(PrefKeys::CurrentAdCountKey),
          .NextRecoveryTime = time(PrefKeys::NextStaminaRecoveryTime),
          .InfinateStartTime = time(PrefKeys::InfiniteStaminaStartTime),
          .InfinateEndTime = time(PrefKeys::InfiniteStaminaOverTime)};
}

}  // namespace

StaminaData& StaminaManager::Data() const { return *GameSaveManager::Instance().GameSaves.staminaData; }

void StaminaManager::Init() {
  const JsonManager& tables = Tables();
  _maxStamina = tables.GetCommonInt("StaminaMax");
  _initialMax = tables.GetCommonInt("StaminaInitial");
  _playerLevelUpAdd = tables.GetCommonInt("PlayerLevelAddStamina");
  _addStamina = tables.GetCommonInt("VideoAddStamina");
  _adAddMaxCount = tables.GetCommonInt("VideoAddStaminaCount");
  _infiniteMinutes = tables.GetCommonInt("InfinitePhysicalStrength");
  _staminaRecoveryTime = tables.GetCommonInt("StaminaRecoveryTime");
  // Needs the table values read above, since a new or unusable record is filled from them.
  LoadData();
  UpdateStamina();
  EventManager::Instance().AddEventListener(Events::Event_PlayerLevelUp, this, &StaminaManager::PlayerLevelUp);
}

void StaminaManager::LoadData() {
  GameSaveManager& saves = GameSaveManager::Instance();
  auto& stamina = saves.GameSaves.staminaData = LoadRecord<StaminaData>(PrefKeys::StaminaDataKey);
  if (!stamina) stamina = std::make_shared<StaminaData>(ReadOlderKeys(_initialMax));
  // A maximum of 0 or less is replaced, and the meter filled: with 20 at first and 2 for a level,
  // level 5 gives 20 + 2 * 5 = 30.
  if (stamina->CurrentMax <= 0) {
    stamina->Current = stamina->CurrentMax =
        _initialMax + _playerLevelUpAdd * PlayerDataManager::Instance().Data().Level;
    stamina->AddCount = 0;
  }
  saves.GameSaveEvent.Connect(*this, &StaminaManager::SaveData);
}

void StaminaManager::SaveData() { SaveRecord(PrefKeys::StaminaDataKey, Data()); }

void StaminaManager::ClearEvent() {
  StaminaChangeEvent = nullptr;
  TimerUpdateEvent = nullptr;
  TimerCompleteEvent = nullptr;
}

// The next time moves on from the last, not from now, so an absence is made up at one point a frame.
void StaminaManager::Update() {
  StaminaData& stamina = Data();
  stamina.Current = std::min(stamina.Current, stamina.CurrentMax);
  // A spell's text follows the clock a minute at a time, and its end brings the meter back.
  if (stamina.Current < 0) {
    // The text is sent when the minute changes, not in each frame. When the spell is over,
    // IsInfiniteStamina has already refilled the meter, and UpdateStamina shows the number.
    if (!IsInfiniteStamina() || InfiniteMinutesLeft() != _shownMinutes) UpdateStamina();
    return;
  }
  if (stamina.Current == stamina.CurrentMax) return;
  // A clock that was set back starts the wait afresh, and no more than that.
  if (stamina.NextRecoveryTime.Time() - DateTime::Now() > _staminaRecoveryTime) RestartRecovery();
  const double wait = stamina.NextRecoveryTime.Time() - DateTime::Now();
  Invoke(TimerUpdateEvent, wait);
  if (wait > 0) return;
  // With 300 seconds a point and a time due at 12:00, a return at 12:11 gives points for 12:00,
  // 12:05 and 12:10 in three frames, then waits until 12:15.
  stamina.NextRecoveryTime.Value += _staminaRecoveryTime;
  RecoverStamina(1);
  Invoke(TimerCompleteEvent);
}

bool StaminaManager::IsInfiniteStamina() {
  StaminaData& stamina = Data();
  if (stamina.Current >= 0) return false;
  const DateTime now = DateTime::Now();
  // A spell also ends with the day it began: 30 minutes started at 23:50 last until midnight.
  const bool running = now.SameDay(stamina.InfinateStartTime) && now < stamina.InfinateEndTime.Time();
  stamina.Current = running ? StaminaData::kInfinite : stamina.CurrentMax;
  // A clock that was set back starts the spell afresh, and no more than that.
  if (running && now < stamina.InfinateStartTime.Time()) {
    // The end is worked out while the old start is still there, which keeps the length: 10:00 to
    // 10:30 becomes 9:00 to 9:30 when the clock goes back to 9:00.
    stamina.InfinateEndTime = now.AddSeconds(stamina.InfinateEndTime.Time() - stamina.InfinateStartTime);
    stamina.InfinateStartTime = now;
  }
  return running;
}

bool StaminaManager::ConsumeStamina(int amount) {
  // Asked first, because a spell that has just ended leaves a full meter to pay from.
  if (IsInfiniteStamina()) {
    Log::Info("无限体力，无需消耗体力");
    return true;
  }
  StaminaData& stamina = Data();
  if (stamina.Current < amount) {
    Log::Info("体力不足，无法消耗体力");
    return false;
  }
  // A full meter lets its recovery time go stale, so without a restart the points spent could come
  // straight back. Below full the wait under way goes on, and spending does not prolong it.
  if (stamina.Current == stamina.CurrentMax) RestartRecovery();
  stamina.Current -= amount;
  ShowCurrent();
  Log::Info("成功消耗体力：{0}", amount);
  return true;
}

void StaminaManager::RecoverStamina(int amount) {
  StaminaData& stamina = Data();
  // Expects a meter of 0 or more, which Update ensures by returning early during a spell.
  if (stamina.Current >= stamina.CurrentMax) return;
  stamina.Current = std::min(stamina.Current + amount, stamina.CurrentMax);
  ShowCurrent();
}

void StaminaManager::ResetStamina() {
  // Overwrites the mark of a spell too, and so ends one that is running.
  Data().Current = Data().CurrentMax;
  UpdateStamina();
}

void StaminaManager::UpdateStamina() {
  if (IsInfiniteStamina()) {
    // Kept for Update, which compares it with the minutes left to see when the text is out of
    // date.
    _shownMinutes = InfiniteMinutesLeft();
    Invoke(StaminaChangeEvent, Format("∞{0}分钟", _shownMinutes));
  } else {
    ShowCurrent();
  }
  Invoke(TimerCompleteEvent);
}

int StaminaManager::InfiniteMinutesLeft() const {
  const int minutes = static_cast<int>((Data().InfinateEndTime.Time() - DateTime::Now()) / kSecondsInMinute);
  // Whole minutes, rounded down: 150 seconds show as 2, and the last 30 seconds as 1 rather than
  // 0.
  return std::max(minutes, 1);
}

void StaminaManager::ShowCurrent() const { Invoke(StaminaChangeEvent, std::to_string(Data().Current)); }

void StaminaManager::RestartRecovery() { Data().NextRecoveryTime = DateTime::Now().AddSeconds(_staminaRecoveryTime); }

void StaminaManager::PlayerLevelUp() {
  StaminaData& stamina = Data();
  // The check spares a maximum that is already above the limit, which min alone would lower.
  if (stamina.CurrentMax < _maxStamina)
    stamina.CurrentMax = std::min(stamina.CurrentMax + _playerLevelUpAdd, _maxStamina);
  // A meter that was full is now below its maximum, and its old recovery time may be long past.
  if (stamina.Current < stamina.CurrentMax) RestartRecovery();
  UpdateStamina();
}

StaminaOffer StaminaManager::HaveNextMaxStamina() const {
  return {.addMax = Data().AddCount < _adAddMaxCount && _maxStamina >= Data().CurrentMax,
          .add = _addStamina,
          .infinite = _infiniteMinutes};
}

void StaminaManager::AddMaxStamina() {
  StaminaData& stamina = Data();
  // At the limit, or with the additions used up, the maximum stays and the call just fills the
  // meter.
  if (stamina.CurrentMax < _maxStamina && stamina.AddCount < _adAddMaxCount) {
    stamina.CurrentMax = std::min(stamina.CurrentMax + _addStamina, _maxStamina);
    ++stamina.AddCount;
  }
  // During a spell the mark stays, as filling the meter would end the spell.
  if (!IsInfiniteStamina()) stamina.Current = stamina.CurrentMax;
  UpdateStamina();
}

// Starts from now even if a spell is running, whose remaining time is then replaced.
void StaminaManager::EnableInfiniteStamina() { SetInfinite(DateTime::Now(), DateTime::Now(), _infiniteMinutes); }

void StaminaManager::EnableInfiniteStamina(int minutes) {
  // A running spell is extended from its end: 10 minutes left and 30 more make 40. Its start
  // stays, so it still ends with that first day.
  if (IsInfiniteStamina()) return SetInfinite(Data().InfinateStartTime, Data().InfinateEndTime, minutes);
  SetInfinite(DateTime::Now(), DateTime::Now(), minutes);
}

void StaminaManager::SetInfinite(DateTime start, DateTime from, int minutes) {
  Data().Current = StaminaData::kInfinite;
  Data().InfinateStartTime = start;
  Data().InfinateEndTime = from.AddSeconds(minutes * kSecondsInMinute);
  // Comes after the three fields are set, because it asks IsInfiniteStamina, which would otherwise
  // judge by the old times.
  UpdateStamina();
  Log::Info("启用无限体力");
}

}  // namespace market
