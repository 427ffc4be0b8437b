// Countdown timers, each known by a flag and all stepped by one per-frame event.
#pragma once

#include <deque>
#include <map>

#include "engine/core/Signal.h"
#include "framework/core/SingletonMono.h"

namespace market {

class TimerManager;

class TimerMoudle : public Owner, public std::enable_shared_from_this<TimerMoudle> {
 public:
  explicit TimerMoudle(TimerManager& manager);

  // Playing a running timer without restarting it makes it step once more each frame.
  void Play(bool restart = true);
  void Pause();
  void Stop();
  // Gives the flag back; unless destroyed, the timer may be handed out again under another.
  void Close(bool isDestroy = false);

  TimerMoudle& OnProgress(std::function<void(float current, float max)> act);
  TimerMoudle& OnComplete(Action act);

  const std::string& Flag() const { return _flag; }
  float Current() const { return _curTimer; }
  bool IsPlaying() const { return _isPlaying; }

  bool isLoop = false;

 private:
  friend class TimerManager;

  void OnUpdate();

  Weak<TimerManager> _manager;
  std::string _flag;
  float _curTimer = 0, _maxTimer = 0;
  bool _isPlaying = false;
  std::function<void(float, float)> _progressAct;
  Action _completeAct;
};

using TimerPtr = std::shared_ptr<TimerMoudle>;

class TimerManager : public SingletonMono<TimerManager> {
 public:
  // A flag that is in use is a warning, and gives nothing.
  TimerPtr CreateTimer(const std::string& flag, float seconds, bool isPlay) {
    return CreateTimer(flag, 0, seconds, isPlay);
  }
  TimerPtr CreateTimer(const std::string& flag, float start, float end, bool isPlay);
  TimerPtr GetTimer(const std::string& flag) const;
  void DisposeTimer(const std::string& flag, bool isDestroy = false);

  int SpareCount() const { return static_cast<int>(_timerPool.size()); }

 private:
  friend class TimerMoudle;

  void ReleaseTimer(const TimerPtr& timer, bool isDestroy);
  void Update() override { _onUpdateEvent.Emit(); }
  void OnDestroy() override;

  std::map<std::string, TimerPtr> _timerDict;
  std::deque<TimerPtr> _timerPool;
  Signal<> _onUpdateEvent;
};

namespace TimerMoudleExpand {

inline void Dispose(const TimerPtr& timer, bool isDestroy = false) {
  if (timer) timer->Close(isDestroy);
}

}  // namespace TimerMoudleExpand

}  // namespace market
