/*
 * Steps timers by the frame's delta and recycles them. The manager owns a timer through its flag's
 * entry in _timerDict; closing removes that entry and may move the timer to _timerPool, from which
 * the next CreateTimer takes it. A timer hears the per-frame event only between Play and Pause.
 */
#include "framework/timer/TimerManager.h"

#include "engine/core/Clock.h"

namespace market {

constexpr int kMostSpareTimers = 10;

TimerMoudle::TimerMoudle(TimerManager& manager) : _manager(manager) {}

void TimerMoudle::Play(bool restart) {
  if (restart) Stop();
  _isPlaying = true;
  if (_manager) _manager->_onUpdateEvent.Connect(*this, &TimerMoudle::OnUpdate);
}

void TimerMoudle::Pause() {
  _isPlaying = false;
  if (_manager) _manager->_onUpdateEvent.Disconnect(*this);
}

void TimerMoudle::Stop() {
  Pause();
  _curTimer = 0;
}

void TimerMoudle::Close(bool isDestroy) {
  // Releasing may drop the manager's last reference, so this one keeps the timer alive for the
  // lines below. ReleaseTimer looks the timer up by _flag, so the flag is cleared only afterwards.
  const TimerPtr self = shared_from_this();
  Stop();
  if (_manager) _manager->ReleaseTimer(self, isDestroy);
  _flag.clear();
  _progressAct = {};
  _completeAct = {};
}

TimerMoudle& TimerMoudle::OnProgress(std::function<void(float, float)> act) {
  _progressAct = std::move(act);
  return *this;
}

TimerMoudle& TimerMoudle::OnComplete(Action act) {
  _completeAct = std::move(act);
  return *this;
}

// A callback may close the timer, so both the timer and the callback are held for the call.
void TimerMoudle::OnUpdate() {
  if (!_isPlaying) return;
  const TimerPtr self = shared_from_this();
  _curTimer = std::min(_curTimer + Clock::Delta(), _maxTimer);
  Invoke(std::function(_progressAct), _curTimer, _maxTimer);
  if (_curTimer < _maxTimer) return;
  Invoke(Action(_completeAct));
  // Time past the end is not carried into the next lap: with a maximum of 1, a step of 0.1 from
  // 0.95 gives 1, then 0.
  _curTimer = 0;
  if (!isLoop) Pause();
}

TimerPtr TimerManager::CreateTimer(const std::string& flag, float start, float end, bool isPlay) {
  if (_timerDict.contains(flag)) {
    Log::Warning("CreateTimer Error: 创建计时器Flag重复：{0}", flag);
    return nullptr;
  }
  if (_timerPool.empty()) _timerPool.push_back(std::make_shared<TimerMoudle>(*this));
  const TimerPtr timer = _timerDict[flag] = _timerPool.front();
  _timerPool.pop_front();
  timer->Pause();
  timer->_flag = flag;
  timer->_curTimer = start;
  timer->_maxTimer = end;
  timer->isLoop = false;
  // Restarting here would reset the current time to zero and lose `start`.
  if (isPlay) timer->Play(false);
  return timer;
}

TimerPtr TimerManager::GetTimer(const std::string& flag) const {
  const auto found = _timerDict.find(flag);
  return found == _timerDict.end() ? nullptr : found->second;
}

void TimerManager::DisposeTimer(const std::string& flag, bool isDestroy) {
  TimerMoudleExpand::Dispose(GetTimer(flag), isDestroy);
}

void TimerManager::ReleaseTimer(const TimerPtr& timer, bool isDestroy) {
  // A timer closed twice is no longer found under its flag, so it cannot enter the pool twice.
  if (GetTimer(timer->_flag) != timer) return;
  _timerDict.erase(timer->_flag);
  if (!isDestroy && SpareCount() < kMostSpareTimers) _timerPool.push_back(timer);
}

void TimerManager::OnDestroy() {
  // Emptying the dictionary first means that ReleaseTimer finds nothing to erase while this loop
  // runs.
  for (const auto& [flag, timer] : std::exchange(_timerDict, {})) timer->Close(true);
}

}  // namespace market
