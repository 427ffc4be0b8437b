// The app that hires cashiers and restocking clerks, and makes them faster.
#pragma once

#include "panels/phone/tracks/TrackItem.h"
#include "panels/phone/tracks/TrackPage.h"

namespace market {

class EmploymentItem : public TrackItem {
  enum : int { kCashierCount = 1, kCashierSpeed, kClerkCount, kClerkSpeed };

  void SetItemData() override;
  void OnClickUpgradeButton() override;
};

class MarketEmployment : public TrackPage<EmploymentItem> {};

}  // namespace market
