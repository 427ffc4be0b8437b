/*
 * Shows a tab for each day of online rewards and pays out the claims. Two pointers drive it: the
 * day found on opening, and the day of the selected tab, which the drawing and the claims use.
 * RefreshTime redraws the whole panel from ActivityManager's state, after a tab change, a claim or
 * a tick of the online clock. Both claims tell the manager first, redraw, and then pay and close.
 */
#include "panels/rewards/Panel_OnlineActivity.h"

#include "engine/ui/Image.h"
#include "framework/ui/widgets/ButtonSelect.h"
#include "framework/util/Util.h"
#include "model/config/JsonManager.h"
#include "model/core/Lists.h"
#include "model/goods/GoodManager.h"
#include "platform/RewardVideo.h"

namespace market {

REGISTER_PANEL(Panel_OnlineActivity);

namespace {

// The prefab needs a tab button and a red dot for each day from 1 to this number.
constexpr int kDays = 3;
constexpr char kNormalGet[] = "Content/Button_NormalGet";

std::string TabOf(int day) { return Format("Content/Button_Day{0}", day); }

std::string Coins(int amount) { return "金币" + Util::FormatNumber(amount, 2); }

}  // namespace

void Panel_OnlineActivity::InitUI() {
  RewardDialog::InitUI();
  for (int day = 1; day <= kDays; ++day) Bind(TabOf(day), [this, day] { SelectTab(day); });
  Bind(kNormalGet, &Panel_OnlineActivity::OnClickNormalGetButton);
  Bind("Content/Button_GetByAd", &Panel_OnlineActivity::OnClickGetByAdButton);
}

void Panel_OnlineActivity::OnShow() {
  RewardDialog::OnShow();
  _onlineData = _currentOnlineData = ActivityManager::Instance().GetCanClimedData();
  // With no claimable day there is nothing to draw, and RefreshTime would follow an empty pointer.
  // The panel therefore hides at once and closes a moment later.
  if (!_currentOnlineData) {
    // A panel is registered only after its first OnShow.
    node().SetActive(false);
    After(0, &Panel_OnlineActivity::Close);
    return;
  }
  RefreshTime();
  ListenWhileShown(Events::OnlineTimeRefresh, &Panel_OnlineActivity::RefreshTime);
  Raise(Events::ad_scene_show, "在线奖励");
}

// ---- Drawing

void Panel_OnlineActivity::SelectTab(int day) {
  // A day without data leaves the selection where it was, so the shown day is never empty after a
  // successful opening.
  if (OnlineDataPtr data = ActivityManager::Instance().GetOnlineData(day)) _onlineData = std::move(data);
  RefreshTime();
}

void Panel_OnlineActivity::RefreshTime() {
  for (int day = 1; day <= kDays; ++day) {
    const OnlineDataPtr data = ActivityManager::Instance().GetOnlineData(day);
    auto& tab = Find<ButtonSelect>(TabOf(day));
    // Compares pointers, so the manager has to hand out the same object for a day each time for
    // its tab to look selected.
    tab.SetSelect(data == _onlineData);
    tab.Find(Format("Image_Red{0}", day)).SetActive(data && data->NormalRewardState == OnlineData::kClaimable);
  }
  DrawRewards(*_onlineData->OnlineActivity());
  DrawClaims(*_onlineData);
}

void Panel_OnlineActivity::DrawRewards(const OnlineActivity& row) {
  SetText("Content/Image_NormalMoney/Text_NormalMoney", Coins(row.Coin_Normal));
  SetText("Content/Image_ExtraMoney/Text_ExtraMoney", Coins(row.Coin));
  // The raise is stored as a fraction: 0.05 is shown as "5%".
  SetText("Content/Image_IncreaseProfit/Text_IncreaseProfit", Util::Round(row.PriceUp * 100, 2) + "%");
  Find<Image>("Content/Image_GoodBigIcon").SetSprite(Numbered(_goodIcon, row.Days));

  const Good* good = Tables().GetGood(row.GoodsId);
  if (!good) return;
  SetText("Content/Image_GoodBigIcon/Text_GoodPrice", Util::FormatNumber(good->Goods_Cost, 2) + "元");
  Find<Image>("Content/Image_GoodIcon").SetSprite(GoodManager::Instance().LoadIcon(row.GoodsId));
  SetText("Content/Image_GoodIcon/Text_GoodName", good->Goods_Name);
}

void Panel_OnlineActivity::DrawClaims(const OnlineData& day) {
  const bool begun = day.State != OnlineData::kNotStarted;
  const bool counting = day.State == OnlineData::kCounting;
  const bool claimable = day.NormalRewardState == OnlineData::kClaimable;
  const bool claimed = day.NormalRewardState == OnlineData::kClaimed;
  const int needed = day.OnlineActivity()->Time;
  // Held at zero, so that time beyond the target doesn't give a negative clock. With 600 seconds
  // needed and 475 spent, 125 are left, shown as "02:05".
  const int left = std::max(needed - day.Seconds, 0);

  // Before the time is up the button is on show but can't be pressed; once claimed, it gives way
  // to the hook.
  SetShown(kNormalGet, begun && !claimed);
  Find<Button>(kNormalGet).SetInteractable(claimable);
  Find<ButtonSelect>(kNormalGet).SetSelect(claimable);
  SetShown("Content/Button_NormalGet/Image_RedNormalGet", claimable);
  SetText("Content/Button_NormalGet/Image_0/Text_RemainTime",
          counting ? Format("剩余{0:D2}:{1:D2}", left / 60, left % 60) : Format("当日在线不足{0}分钟", needed / 60));
  SetText("Content/Button_NormalGet/Image_0/Text_NormalGetNone", counting ? "普通领取" : "无法领取");
  SetShown("Content/Image_NormalHook", claimed);

  SetShown("Content/Button_GetByAd", begun && !day.ExtraTaken());
  SetShown("Content/Image_ExtraHook", day.ExtraTaken());

  SetShown("Content/Text_Active", !begun);
  // Names the day on which the panel opened, not the day of the selected tab.
  SetText("Content/Text_Active",
          Format("登录3天可激活，您已登录<color=#ff4147><size=50>{0}</size></color>天", _currentOnlineData->Day));
}

// ---- Claiming

void Panel_OnlineActivity::OnClickNormalGetButton() {
  ActivityManager::Instance().GetOnlineNormalReward(*_onlineData);
  RefreshTime();
  PayAndClose(_onlineData->OnlineActivity()->Coin_Normal);
}

void Panel_OnlineActivity::OnClickGetByAdButton() {
  // The pointer is copied, so the reward goes to the day whose button was pressed, even if another
  // tab is selected by the time the video ends.
  WatchVideo(*this, Format("在线奖励_{0}日", _onlineData->Day), [this, day = _onlineData] { ClaimAll(*day); });
}

// The video needs no online time, and brings the normal reward with it unless that was taken before.
void Panel_OnlineActivity::ClaimAll(OnlineData& day) {
  const OnlineActivity& row = *day.OnlineActivity();
  // Worked out before the manager records the claim, since the state read here may change with it.
  // With 500 extra and 200 normal, the video pays 700, or 500 if the normal part was already
  // taken.
  const int coins = row.Coin + (day.NormalRewardState == OnlineData::kClaimed ? 0 : row.Coin_Normal);
  ActivityManager::Instance().GetOnlineAllReward(day);
  RefreshTime();
  PayAndClose(coins);
}

}  // namespace market
