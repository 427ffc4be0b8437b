// Rewards for time spent in the game. Its days are days of play: it moves on by one, however long the player was away.
#pragma once

#include "framework/save/DateTimeData.h"
#include "model/config/CampaignRows.h"
#include "model/config/GoodRows.h"
#include "model/core/ModelManager.h"

namespace market {

struct OnlineData {
  // Values of State, and of the two reward states.
  static constexpr int kNotStarted = 0, kCounting = 1, kClosed = 2;
  static constexpr int kNotEarned = 0, kClaimable = 1, kClaimed = 2;

  int Day = 0;
  int Seconds = 0;
  DateTimeData Date{};
  int State = kNotStarted;
  int NormalRewardState = kNotEarned;
  int ExtraRewardState = kNotEarned;

  bool ExtraTaken() const { return ExtraRewardState >= kClaimed; }
  const market::OnlineActivity* OnlineActivity() const;

  void Fields(Archive& a) {
    a("Day", Day)("Seconds", Seconds)("Date", Date)("State", State)("NormalRewardState", NormalRewardState);
    a("ExtraRewardState", ExtraRewardState);
  }
};

using OnlineDataPtr = std::shared_ptr<OnlineData>;

struct ActivityData {
  int Day = 1;
  DateTimeData Date;  // the midnight of the day on which `Day` came up
  std::vector<OnlineDataPtr> OnlineList;

  void Fields(Archive& a) { a("Day", Day)("Date", Date)("OnlineList", OnlineList); }
};

struct OnlineActivityState {
  bool open = false;  // some extra reward is still to be had
  bool red = false;   // some normal reward waits
};

class ActivityManager : public ModelManager<ActivityManager> {
 public:
  void Init();
  void SaveData();

  ActivityData& Data() const { return *Saves().activityData; }

  OnlineDataPtr GetOnlineData(int day) const;
  // Rolls the day over when the date has changed. Nothing once the last day has passed.
  OnlineDataPtr GetCurrentOnlineData();
  // The current day, or else the first that still has something to give.
  OnlineDataPtr GetCanClimedData();
  OnlineActivityState GetOnlineAcitvityState() const;

  // These mark rewards as taken; the caller pays the money.
  void GetOnlineNormalReward(OnlineData& data);
  void GetOnlineAllReward(OnlineData& data);

  // What the extra rewards add to every good's profit rate.
  float GetProfit() const;
  // The extra reward's state for a good that it opens, otherwise 0.
  int GetGoodUnlockState(const Good& good) const;

 private:
  void LoadData();
  void Update() override;

  OnlineDataPtr _currentOnlineData;  // chosen at load and kept for the run
  float _timer = 0;
};

}  // namespace market
