// Sells the old warehouse's next level: for coins if the player has them, and otherwise for a video.
#pragma once

#include "panels/capacity/CapacityDialog.h"

namespace market {

class Panel_WarehouseCapacity : public CapacityDialog {
 public:
  void OnShow() override;

 private:
  TrackInfo<> Info() const override;
  void Upgrade() override;
  std::string Placement() const override { return "仓库扩容"; }
  void OnVideoWatched() override;
  void OnShortOfCoins() override {}
};

}  // namespace market
