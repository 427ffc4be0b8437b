// The app that sells the shop's upgrades.
#pragma once

#include "panels/phone/tracks/TrackItem.h"
#include "panels/phone/tracks/TrackPage.h"

namespace market {

class MarketUpgradeItem : public TrackItem {
 public:
  enum : int { kProfit = 1, kWarehouse, kCart, kShelves, kReplenishment, kRefrigerated, kFrozen, kCellCapacity };

 private:
  void SetItemData() override;
  void OnClickUpgradeButton() override;
};

class MarketUpgrade : public TrackPage<MarketUpgradeItem> {};

}  // namespace market
