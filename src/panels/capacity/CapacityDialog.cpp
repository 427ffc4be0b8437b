/*
 * Carries out the purchase for both ways of paying, while a subclass supplies the track, the step
 * and the report. Coins go through Charge and then Upgrade; a video goes through OnVideoWatched
 * and then Upgrade. Price and Gain read Info afresh on each call, so nothing is cached here.
 */
#include "panels/capacity/CapacityDialog.h"

#include "framework/events/Events.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "model/player/PlayerDataManager.h"
#include "panels/rewards/Panel_LuckyCat.h"
#include "platform/RewardVideo.h"

namespace market {

void CapacityDialog::InitUI() {
  Bind("Content/Button_Close", &CapacityDialog::Close);
  Bind(kCoinsButton, &CapacityDialog::OnClickAddByMoneyButton);
  Bind(kVideoButton, &CapacityDialog::OnClickAddByAdButton);
}

float CapacityDialog::Price() const {
  const TrackInfo<> track = Info();
  return track.max ? 0 : track.need;
}

int CapacityDialog::Gain() const {
  const TrackInfo<> track = Info();
  return track.max ? 0 : track.next - track.current;
}

void CapacityDialog::ShowPrice() { SetText(kPriceText, Util::FormatNumber(Price(), 2)); }

void CapacityDialog::OfferVideo(bool offered) {
  SetShown(kVideoButton, offered);
  // Mirrors the video button about the centre: with that at x = 150, the coins button goes to
  // -150.
  Find(kCoinsButton).SetX(offered ? -Find(kVideoButton).Position().x : 0);
}

bool CapacityDialog::Charge(float price) { return PlayerDataManager::Instance().CostMoney(price); }

void CapacityDialog::OnShortOfCoins() { UI().ShowPanel<Panel_LuckyCat>(); }

void CapacityDialog::OnClickAddByMoneyButton() {
  if (!Charge(Price())) {
    ShowTip("金币不足!");
    return OnShortOfCoins();
  }
  Upgrade();
  Close();
  // Raised last, so listeners find both the payment and the step done.
  Raise(Events::Event_UpdatePlayerData);
}

void CapacityDialog::OnClickAddByAdButton() {
  WatchVideo(*this, Placement(), [this] {
    OnVideoWatched();
    Upgrade();
    Close();
  });
}

}  // namespace market
