/*
 * Connects the capacity dialog to CartManager. Each showing fills in the gain, the price and the
 * video offer from the current track.
 */
#include "panels/capacity/Panel_CartCapacity.h"

#include "framework/events/Events.h"
#include "model/stock/CartManager.h"
#include "platform/ByteReport.h"

namespace market {

REGISTER_PANEL(Panel_CartCapacity);

void Panel_CartCapacity::OnShow() {
  SetText("Content/Bg/Text_Des", Format("推车容量不足，上限扩容<color=#ff7011>+{0}</color>", Gain()));
  ShowPrice();
  // The limit itself still counts: at 5, level 5 gets the video and level 6 only coins.
  OfferVideo(Info().level <= Tables().GetCommonInt("VideUnlock_Wheelbarrow"));
  Raise(Events::ad_scene_show, Placement());
}

TrackInfo<> Panel_CartCapacity::Info() const { return CartManager::Instance().GetCartInfo(); }

void Panel_CartCapacity::Upgrade() {
  // The model changes first, so that listeners to both events read the new capacity.
  CartManager::Instance().UpgradeCart();
  Raise(Events::RefreshCart);
  Raise(Events::RefreshWarehouse);
}

void Panel_CartCapacity::OnVideoWatched() { ByteReport::Event_Ad(RewardVideoType::dilatation_cart); }

}  // namespace market
