// Sells the cart's next level. Its video is offered up to a level that the tables set.
#pragma once

#include "panels/capacity/CapacityDialog.h"

namespace market {

class Panel_CartCapacity : public CapacityDialog {
 public:
  void OnShow() override;

 private:
  TrackInfo<> Info() const override;
  void Upgrade() override;
  std::string Placement() const override { return "推车扩容"; }
  void OnVideoWatched() override;
};

}  // namespace market
