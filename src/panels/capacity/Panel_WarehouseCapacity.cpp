/*
 * Points the shared capacity dialog at the warehouse's track. OnShow offers just one way to pay,
 * and chooses it only then, so coins earned while the panel is open don't swap the buttons.
 */
#include "panels/capacity/Panel_WarehouseCapacity.h"

#include "framework/events/Events.h"
#include "model/player/PlayerDataManager.h"
#include "model/stock/WarehouseManager.h"
#include "platform/ByteReport.h"

namespace market {

REGISTER_PANEL(Panel_WarehouseCapacity);

void Panel_WarehouseCapacity::OnShow() {
  SetText("Content/Bg/Text_Des", Format("仓库容量不足，上限扩容<color=#ff7011>+{0}</color>", Gain()));
  ShowPrice();
  const bool affordable = PlayerDataManager::Instance().JudgeMoney(Price());
  SetShown(kCoinsButton, affordable);
  SetShown(kVideoButton, !affordable);
  Raise(Events::ad_scene_show, Placement());
}

TrackInfo<> Panel_WarehouseCapacity::Info() const { return WarehouseManager::Instance().GetWarehouseInfo(); }

void Panel_WarehouseCapacity::Upgrade() {
  WarehouseManager::Instance().UpgradeWarehouse();
  // Comes after the upgrade, so that a listener who reads the warehouse finds the new level.
  Raise(Events::RefreshWarehouse);
}

void Panel_WarehouseCapacity::OnVideoWatched() { ByteReport::Event_Ad(RewardVideoType::dilatation_warehouse); }

}  // namespace market
