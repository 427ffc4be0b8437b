/*
 * Offers coins for a video. OnShow fetches the sum and keeps it, so that Reward pays the amount on
 * the label even if the rivals' data changes during the video. Hiding the panel, with or without a
 * reward, then has the HUD set its delivery state again.
 */
#include "panels/rewards/Panel_LuckyCat.h"

#include "framework/util/Util.h"
#include "model/goals/PKManager.h"
#include "model/player/PlayerDataManager.h"
#include "platform/RewardVideo.h"
#include "shopfloor/hud/Panel_Main.h"

namespace market {

REGISTER_PANEL(Panel_LuckyCat);

namespace {

constexpr char kCatPlacement[] = "招财猫";

}  // namespace

void Panel_LuckyCat::InitUI() {
  RewardDialog::InitUI();
  Bind("Content/Button_GetByAd", [this] { WatchVideo(*this, kCatPlacement, [this] { Reward(); }); });
}

void Panel_LuckyCat::OnShow() {
  RewardDialog::OnShow();
  _luckyCatMoney = PKManager::Instance().GetPKInfo().pk->LuckyCat;
  SetText("Content/Text_GetMoney", Util::FormatNumber(_luckyCatMoney, 2));
  Raise(Events::ad_scene_show, kCatPlacement);
}

void Panel_LuckyCat::OnHide(Action callback) {
  RewardDialog::OnHide(std::move(callback));
  Hud().SetDelivaryState();
}

void Panel_LuckyCat::Reward() {
  PlayerDataManager::Instance().GetLuckyCat();
  PayAndClose(_luckyCatMoney);
}

}  // namespace market
