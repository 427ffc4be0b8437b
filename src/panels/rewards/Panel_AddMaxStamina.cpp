/*
 * Offers stamina for a rewarded video. Open shows the panel and hands it the opener's action
 * through SetStamina, which keeps the action and draws the current offer. When the video has been
 * watched, Reward runs that action, grants the stamina and closes.
 */
#include "panels/rewards/Panel_AddMaxStamina.h"

#include "engine/core/Strings.h"
#include "framework/ui/UIManager.h"
#include "model/player/StaminaManager.h"
#include "platform/ByteReport.h"
#include "platform/RewardVideo.h"
#include "shopfloor/hud/Panel_Main.h"

namespace market {

REGISTER_PANEL(Panel_AddMaxStamina);

namespace {

constexpr char kStaminaPlacement[] = "体力";

}  // namespace

void Panel_AddMaxStamina::Open(Action callback) {
  UI().ShowPanel<Panel_AddMaxStamina>([callback](Panel_AddMaxStamina& offer) { offer.SetStamina(callback); });
}

void Panel_AddMaxStamina::InitUI() {
  RewardDialog::InitUI();
  Bind("Content/Button_AddByAd", [this] { WatchVideo(*this, kStaminaPlacement, [this] { Reward(); }); });
}

void Panel_AddMaxStamina::OnShow() {
  RewardDialog::OnShow();
  Raise(Events::ad_scene_show, kStaminaPlacement);
}

void Panel_AddMaxStamina::SetStamina(Action callback) {
  _adCallback = std::move(callback);
  const StaminaOffer offer = StaminaManager::Instance().HaveNextMaxStamina();
  // One of the two pictures is on show: the raise while one is left, otherwise the note that the
  // maximum is reached.
  SetShown("Content/Image_AddMax", offer.addMax);
  SetShown("Content/Image_MaxReached", !offer.addMax);
  SetText("Content/Image_AddMax/Text_AddMax", Format("体力上限+{0}", offer.add));
  // The offer counts in minutes and the text in seconds: 5 becomes "300秒".
  SetText("Content/Text_InfiniteStamina", Format("{0}秒", offer.infinite * 60));
}

void Panel_AddMaxStamina::Reward() {
  // The opener's action runs first, before the maximum is raised and the infinite spell begins.
  Invoke(_adCallback);
  StaminaManager& stamina = StaminaManager::Instance();
  stamina.AddMaxStamina();
  stamina.EnableInfiniteStamina();
  ByteReport::Event_Ad(RewardVideoType::infinitestamina);
  Close();
  Hud().PlayTiliGet();
}

}  // namespace market
