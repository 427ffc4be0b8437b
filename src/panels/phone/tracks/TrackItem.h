// The base of the rows that sell the next level of a track, the shop's or the staff's.
#pragma once

#include <optional>

#include "framework/ui/UIBase.h"
#include "model/core/Track.h"

namespace market {

class TrackItem : public UIBase {
 public:
  void InitUI() override;
  // Tracks count from 1, in the order of their page's rows.
  void InitItem(int id);

  // A level was bought.
  Action UpdateEvent;

 protected:
  // A line that is left out is hidden.
  using Line = std::optional<std::string>;

  virtual void SetItemData() = 0;
  virtual void OnClickUpgradeButton() = 0;

  int Id() const { return _id; }
  void Describe(const std::string& title, const Line& first, const Line& second);
  void Buy();

  template <class Manager, class Value>
  void Offer(const TrackInfo<Value>& track, void (Manager::*upgrade)()) {
    _upgradeEvent = [upgrade] { (Manager::Instance().*upgrade)(); };
    ShowLevel(track.level, track.max, track.need);
  }

  // What the next level changes; nothing at the top.
  template <class Value>
  static Line Step(bool max, const std::string& pattern, const Value& current, const Value& next) {
    return max ? Line() : Format(pattern, current, next);
  }
  static Line Step(const std::string& pattern, const TrackInfo<>& track) {
    return Step(track.max, pattern, track.current, track.next);
  }

 private:
  void ShowLevel(int level, bool max, float need);

  int _id = 0;
  float _upNeed = 0;
  Action _upgradeEvent;
};

}  // namespace market
