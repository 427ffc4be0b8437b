/*
 * Counts the seconds played on the current activity day and tracks which of its two rewards are
 * earned or taken. LoadData matches the saved days to the configured rows and picks the day that
 * Update counts. When that day's time is reached, Update makes the normal reward claimable; the
 * extra reward can be marked as taken without that, and feeds GetProfit and GetGoodUnlockState.
 */
#include "model/goals/ActivityManager.h"

#include "engine/core/Clock.h"
#include "framework/events/EventManager.h"
#include "model/config/JsonManager.h"
#include "model/core/Lists.h"
#include "model/core/Repair.h"
#include "model/core/Saving.h"
#include "model/goods/GoodManager.h"

namespace market {

const OnlineActivity* OnlineData::OnlineActivity() const { return Tables().GetOnlineActivity(Day); }

void ActivityManager::Init() {
  Publish();
  LoadData();
}

void ActivityManager::LoadData() {
  auto& activity = Saves().activityData = LoadRecord<ActivityData>(PrefKeys::ActivityDataKey);
  if (!activity) {
    activity = std::make_shared<ActivityData>();
    activity->Date = DateTime::Today();
  }
  auto& days = activity->OnlineList;
  // Update, GetOnlineAllReward and GetProfit use a day's row without a null check, so a day that
  // has no row must not get past this step.
  Repair::KeepKnownOnce("OnlineData", days, &OnlineData::Day, [](int day) { return Tables().GetOnlineActivity(day); });
  for (const OnlineActivity& row : Tables().OnlineList()) {
    Repair::Count("OnlineData.Seconds", FindOrAdd(days, &OnlineData::Day, row.Days).Seconds);
  }
  // The clamp below takes its range from the first and last entries, and GetCanClimedData returns
  // the earliest match, so both need this order.
  std::ranges::sort(days, {}, &OnlineData::Day);
  if (!days.empty()) Repair::Clamp("ActivityData.Day", activity->Day, days.front()->Day, days.back()->Day);
  _currentOnlineData = GetCurrentOnlineData();
  JoinAutosave();
}

void ActivityManager::SaveData() { SaveRecord(PrefKeys::ActivityDataKey, Data()); }

void ActivityManager::Update() {
  if (!_currentOnlineData || _currentOnlineData->State != OnlineData::kCounting) return;
  _timer += Clock::Delta();
  if (_timer < 1) return;
  // Keeps the fraction: frames of 0.4 s reach 1.2, count one second and carry 0.2. A long frame
  // still counts one second at once and leaves the rest to the next frames.
  _timer -= 1;
  OnlineData& today = *_currentOnlineData;
  if (++today.Seconds >= today.OnlineActivity()->Time) {
    today.State = OnlineData::kClosed;
    today.NormalRewardState = OnlineData::kClaimable;
  }
  Raise(Events::OnlineTimeRefresh);
}

OnlineDataPtr ActivityManager::GetOnlineData(int day) const { return FindBy(Data().OnlineList, &OnlineData::Day, day); }

// This getter changes the record. On a new date it closes the current day, even if its time was
// not reached, and moves Day on. Update may hold the same object, so closing it also ends its
// counting. After the last day it returns null and leaves Day and Date alone.
OnlineDataPtr ActivityManager::GetCurrentOnlineData() {
  ActivityData& activity = Data();
  const OnlineDataPtr current = GetOnlineData(activity.Day);
  if (!current) return nullptr;
  if (current->State == OnlineData::kNotStarted) current->State = OnlineData::kCounting;
  if (DateTime::Now().SameDay(activity.Date)) return current;

  const OnlineDataPtr next = GetOnlineData(activity.Day + 1);
  if (!next) return nullptr;
  ++activity.Day;
  activity.Date = DateTime::Today();
  current->State = OnlineData::kClosed;
  return next;
}

OnlineDataPtr ActivityManager::GetCanClimedData() {
  if (OnlineDataPtr current = GetCurrentOnlineData()) return current;
  for (const OnlineDataPtr& day : Data().OnlineList) {
    if (day->NormalRewardState == OnlineData::kClaimable || !day->ExtraTaken()) return day;
  }
  return nullptr;
}

OnlineActivityState ActivityManager::GetOnlineAcitvityState() const {
  OnlineActivityState state;
  for (const OnlineDataPtr& day : Data().OnlineList) {
    state.open |= !day->ExtraTaken();
    state.red |= day->NormalRewardState == OnlineData::kClaimable;
  }
  return state;
}

void ActivityManager::GetOnlineNormalReward(OnlineData& data) {
  if (data.NormalRewardState == OnlineData::kClaimable) data.NormalRewardState = OnlineData::kClaimed;
}

void ActivityManager::GetOnlineAllReward(OnlineData& data) {
  if (data.ExtraTaken()) return;
  // Stops Update from counting this day, which could otherwise make the normal reward claimable
  // again after it was taken.
  data.State = OnlineData::kClosed;
  data.NormalRewardState = data.ExtraRewardState = OnlineData::kClaimed;
  GoodManager::Instance().AddNewGood(data.OnlineActivity()->GoodsId);
  // Raised once the reward is marked, because GetProfit now includes this day's PriceUp.
  Raise(Events::UpdateGoodPrice);
}

float ActivityManager::GetProfit() const {
  return SumOf(Data().OnlineList,
               [](const OnlineDataPtr& day) { return day->ExtraTaken() ? day->OnlineActivity()->PriceUp : 0; });
}

int ActivityManager::GetGoodUnlockState(const Good& good) const {
  // For goods unlocked by activity, OpenOrder holds the number of the day whose extra reward opens
  // them.
  const OnlineDataPtr day = good.UnlockType == kUnlockByActivity ? GetOnlineData(good.OpenOrder) : nullptr;
  return day ? day->ExtraRewardState : 0;
}

REGISTER_COMPONENT(ActivityManager);

}  // namespace market
