// The calendar, and the clock that runs while the shop is open.
#pragma once

#include "model/core/ModelManager.h"
#include "model/flow/GameDate.h"

namespace market {

class GameManager;

class DateManager : public ModelManager<DateManager> {
 public:
  void Init(GameManager& mgr);
  void SaveDate();

  GameDate& Date() const { return *Saves().gameDate; }

  // Gives the current period its length and puts its clock to 0.
  void SetDate(int time);
  void FinishOneCycle();
  void ResetDate() { Date() = {}; }

  // While the shop is open the listener gets the date every eighth frame, and once more as the time runs out.
  // It is a lambda or a method of `owner`.
  template <class F>
  void AddProgressAct(Owner& owner, F listener) {
    _onProgress.Connect(owner, std::move(listener));
  }
  void RemoveProgressAct(const Owner& owner) { _onProgress.Disconnect(owner); }

  // The current period's number, from 1.
  int GetPeriods() const { return Date().Number(); }
  // Periods since then.
  int SubDate(const GameDate& date) const { return SubPeriod(date.Number()); }
  int SubPeriod(int period) const { return GetPeriods() - period; }
  bool EqualsPeriod(int total) const { return GetPeriods() == total; }

  // "上旬", "中旬" or "下旬".
  std::string GetPeriod() const;
  std::string DateToString() const { return ToString(GetPeriods()); }
  static std::string ToString(int total);

 private:
  void LoadDate();
  void Update() override;

  Weak<GameManager> _mgr;
  Signal<const GameDate&> _onProgress;
  float _timer = 0;
};

}  // namespace market
