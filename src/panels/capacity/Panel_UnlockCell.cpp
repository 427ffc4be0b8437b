/*
 * Offers one more shelf cell for coins or a video, and keeps the dialog in step with the kind of
 * shelf. OnShow and SetUnlock both go through Redraw, which fills in texts and picture, decides
 * whether a video is offered and starts the countdown afresh. The countdown works from a saved
 * time, so closing the panel doesn't reset it. Info and Upgrade direct the dialog that this class
 * extends to the track of the chosen kind.
 */
#include "panels/capacity/Panel_UnlockCell.h"

#include "engine/text/Text.h"
#include "framework/events/Events.h"
#include "framework/save/PlayerPrefsEx.h"
#include "framework/ui/widgets/ButtonSelect.h"
#include "model/player/PlayerDataManager.h"
#include "model/shop/ShopManager.h"

namespace market {

REGISTER_PANEL(Panel_UnlockCell);

namespace {

constexpr Color kAffordable = Color::Hex(0x50B700);
constexpr Color kTooDear = Color::Hex(0xFF0000);

void StartCooldown() { PlayerPrefsEx::SetDate(PrefKeys::LastUnlcokCellByAdTime, DateTime::Now()); }

// Whole seconds until the next video. A clock that was set back starts the cooldown afresh, and no more than that.
int RemainingCooldown() {
  const int interval = Tables().GetCommonInt("GridUnlockCountdown");
  const double elapsed = DateTime::Now() - PlayerPrefsEx::GetDate(PrefKeys::LastUnlcokCellByAdTime);
  if (elapsed >= interval) return 0;
  // Cutting off the fraction of elapsed rounds the rest up, so this is at least 1: with an
  // interval of 300, 299.9 seconds gone still leave 1.
  if (elapsed >= 0) return interval - static_cast<int>(elapsed);
  StartCooldown();
  return interval;
}

}  // namespace

void Panel_UnlockCell::OnShow() {
  Redraw();
  Raise(Events::ad_scene_show, "解锁货架格子");
}

void Panel_UnlockCell::SetUnlock(int type) {
  _shelfType = type;
  Redraw();
}

void Panel_UnlockCell::Redraw() {
  SetText("Content/Text_Desc", Format("解锁1个{0}格子", Frozen() ? "冷冻区" : "保鲜区"));
  SetSprite("Content/Image_Bg/Image_Picture", Frozen() ? "Capacity/FrozenCell" : "Capacity/ChilledCell");
  ShowPrice();

  const bool video = Info().level <= Tables().GetCommonInt(Frozen() ? "VideUnlock_Freeze" : "VideUnlock_Refrigerate");
  OfferVideo(video);
  if (video && Frozen()) {
    Find<Text>(kPriceText).SetColor(PlayerDataManager::Instance().JudgeMoney(Price()) ? kAffordable : kTooDear);
  }
  // Redraw runs again on each SetUnlock, and an earlier routine would go on writing the same label
  // and button.
  _countdown.Stop();
  _countdown = Start(Countdown());
}

Routine Panel_UnlockCell::Countdown() {
  // The loop ends at 0, which is what makes the button ready. For 125 seconds the label reads
  // 02:05.
  while (const int remaining = RemainingCooldown()) {
    SetVideoReady(false);
    SetText("Content/Button_AddByAd/Image_0/Text_RemainTime", Format("{0:D2}:{1:D2}", remaining / 60, remaining % 60));
    co_await Seconds(1);
  }
  SetVideoReady(true);
}

void Panel_UnlockCell::SetVideoReady(bool ready) {
  Find<ButtonSelect>(kVideoButton).SetSelect(ready);
  Find<Button>(kVideoButton).SetInteractable(ready);
}

TrackInfo<> Panel_UnlockCell::Info() const {
  return Frozen() ? ShopManager::Instance().GetFreezingInfo() : ShopManager::Instance().GetRefrigerateInfo();
}

void Panel_UnlockCell::Upgrade() {
  if (Frozen()) return ShopManager::Instance().UpgradeFreezing();
  ShopManager::Instance().UpgradeRefrigerate();
}

bool Panel_UnlockCell::Charge(float price) { return PlayerDataManager::Instance().CostMoneyByUpgrade(price); }

void Panel_UnlockCell::OnVideoWatched() {
  if (!Info().max) StartCooldown();
}

}  // namespace market
