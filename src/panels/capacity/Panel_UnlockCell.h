// Sells the next refrigerated or frozen cell. Both kinds share one cooldown between two videos.
#pragma once

#include "model/config/GoodRows.h"
#include "panels/capacity/CapacityDialog.h"

namespace market {

class Panel_UnlockCell : public CapacityDialog {
 public:
  void OnShow() override;
  // For the opener's callback: kRefrigeratedShelf or kFrozenShelf.
  void SetUnlock(int type);

 private:
  TrackInfo<> Info() const override;
  void Upgrade() override;
  std::string Placement() const override { return Frozen() ? "解锁冰冻格子" : "解锁保鲜格子"; }
  bool Charge(float price) override;
  void OnVideoWatched() override;

  bool Frozen() const { return _shelfType != kRefrigeratedShelf; }
  void Redraw();
  Routine Countdown();
  void SetVideoReady(bool ready);

  int _shelfType = kFrozenShelf;
  Job _countdown;
};

}  // namespace market
