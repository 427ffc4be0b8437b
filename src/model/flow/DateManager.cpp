/*
 * Runs the clock of the open shop and moves the calendar on by period number. SetDate prepares a
 * period, Update counts its seconds and tells the listeners, and FinishOneCycle advances the date
 * but leaves length and clock as they were.
 */
#include "model/flow/DateManager.h"

#include "engine/core/Clock.h"
#include "model/core/Saving.h"
#include "model/flow/GameManager.h"

namespace market {

constexpr std::array kPeriodNames{"上旬", "中旬", "下旬"};
constexpr int kFramesBetweenProgress = 8;

void DateManager::Init(GameManager& mgr) {
  Publish();
  _mgr = mgr;
  LoadDate();
}

void DateManager::LoadDate() {
  Saves().gameDate = LoadOrNew<GameDate>(PrefKeys::GameDateKey);
  Date().Repair();
  // Resumes at the saved second; from 0, the clock would stand still until the timer had caught
  // up.
  _timer = static_cast<float>(Date().CurrentTime);
  GameSaveManager::Instance().GameSaveEvent.Connect(*this, &DateManager::SaveDate);
}

void DateManager::SaveDate() { SaveAndFlush(PrefKeys::GameDateKey, Date()); }

void DateManager::SetDate(int time) {
  Date().TotalTime = time;
  Date().CurrentTime = 0;
  _timer = 1;  // the first second is counted as the doors open
}

void DateManager::FinishOneCycle() {
  GameDate& date = Date();
  // Going through the number carries over months and years: year 0, month 12, period 2 is number
  // 36, and 37 is year 1, month 1, period 0.
  const GameDate next = GameDate::FromNumber(date.Number() + 1);
  date = {next.Year, next.Month, next.Period, date.TotalTime, date.CurrentTime};
}

void DateManager::Update() {
  if (!_mgr || !_mgr->IsOpening()) return;
  GameDate& date = Date();
  _timer += Clock::Delta();
  // Adds at most one second per frame, so a long frame is made up over the next ones. When time
  // runs out, the state changes before the listeners get the final date.
  if (_timer >= static_cast<float>(date.CurrentTime + 1) && ++date.CurrentTime >= date.TotalTime) {
    _mgr->ChangeShopState(GameShopState::BeSettle);
    _onProgress.Emit(date);
    // The last customers have only now left the floor, and after a relaunch no clock would move them.
    GameSaveManager::Instance().SaveGames();
  }
  if (Clock::Frame() % kFramesBetweenProgress == 0) _onProgress.Emit(date);
}

std::string DateManager::GetPeriod() const { return kPeriodNames.at(Date().Period); }

std::string DateManager::ToString(int total) {
  // Numbers below 1 are shown as the first period, since a negative index would make the name
  // lookup throw.
  const GameDate date = GameDate::FromNumber(std::max(total, 1));
  const char* period = kPeriodNames.at(date.Period);
  return date.Year == 0 ? Format("{0}月{1}", date.Month, period)
                        : Format("{0}年{1}月{2}", date.Year, date.Month, period);
}

REGISTER_COMPONENT(DateManager);

}  // namespace market
