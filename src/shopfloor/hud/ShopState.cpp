/*
 * Shows where the shop's day stands and lets the player open it, serve the queue and settle.
 * SetShopState picks the buttons from the game state and the queue, and runs on every state event
 * as well as from Show. The settle button leads to the settlement, by way of the battle's result
 * if there was one. Three tips share the screen, and ShowPutOnTip is called whenever one of the
 * others may have changed. SettleEverybody clears the queue and sends the events by which the rest
 * of the screen catches up.
 */
#include "shopfloor/hud/ShopState.h"

#include "checkout/Panel_OneKeySettle.h"
#include "engine/motion/Animator.h"
#include "framework/assets/ResourcesManager.h"
#include "framework/audio/Sounds.h"
#include "framework/save/GameSaveManager.h"
#include "framework/save/PlayerPrefsEx.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/widgets/ProgressBar.h"
#include "model/config/JsonManager.h"
#include "model/customers/CustomerManager.h"
#include "model/flow/DateManager.h"
#include "model/flow/GameManager.h"
#include "model/goals/ActivityManager.h"
#include "model/goals/PKManager.h"
#include "model/goods/DealerManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/shop/ShopManager.h"
#include "panels/battle/Panel_PKResult.h"
#include "panels/rewards/Panel_OnlineActivity.h"
#include "panels/stock/order/Panel_StockoutList.h"
#include "platform/ByteReport.h"
#include "platform/RewardVideo.h"
#include "platform/SDKManager.h"
#include "settlement/Panel_GameSettle.h"
#include "shopfloor/floor/Panel_Shop.h"
#include "shopfloor/hud/Countdown.h"
#include "shopfloor/hud/Panel_Main.h"
#include "shopfloor/hud/Progress_PK.h"
#include "tutorial/GuideManager.h"

namespace market {

namespace {

constexpr char kOneKeySettle[] = "ActivityGroup/Button_OneKeySettle";
constexpr char kOneKeyRestock[] = "ActivityGroup/Button_OneKeyRestock";
constexpr char kOnlineActivity[] = "ActivityGroup/Button_OnlineActivity";

constexpr int kEntranceSnapPoint = 2;
// Compared with SubPeriod(...) <= 0, so the period named here still gets the hand.
constexpr int kLastPeriodWithSettleHand = 3;
constexpr float kSettleHandDelay = 10;
constexpr int kQueueWorthAnOffer = 5;
// A share of the whole shop's capacity: at 0.09 the shelves count as bare, at 0.1 they do not.
constexpr float kBareShelvesBelow = 0.1f;
constexpr float kWaveTipSeconds = 5, kWaveTipFadeSeconds = 0.35f;

int Waiting() { return static_cast<int>(CustomerManager::Instance().SettledList().size()); }

void ShowSettlement() {
  // The other screens are closed only when the settlement is up, so the player does not see the
  // floor flash by in between.
  UI().ShowPanel<Panel_GameSettle>([](Panel_GameSettle&) { Hud().SettleCloseOthers(); });
}

}  // namespace

void ShopState::InitUI() {
  _battle = &InitView<Progress_PK>("Progress_PK");
  _oneKeyRestockLevel = Tables().GetCommonInt("PurchaseGoodsVide");

  // Bound without the usual tap sound, because the two handlers play sounds of their own.
  Button& open = BindSilent("Button_Open", &ShopState::OnClickOpenButton);
  BindSilent("Button_Settle", &ShopState::OnClickSettleButton);
  Bind(kOneKeySettle, &ShopState::OnClickOneKeySettleButton);
  Bind(kOneKeyRestock, [] { UI().ShowPanel<Panel_StockoutList>(); });
  Bind(kOnlineActivity, [] { UI().ShowPanel<Panel_OnlineActivity>(); });

  Guides().RegisterGuide({GuideIds::kOpenShop}, open);
  Guides().RegisterGuide(GuideIds::kReadyTalk, nullptr, nullptr,
                         Guard([this] { SetShown("Button_Open/GuideFinger", true); }));

  DateManager::Instance().AddProgressAct(*this, &ShopState::OnDateProgress);
  Listen(Events::Event_UpdateGameState, &ShopState::SetShopState);
  Listen(Events::Event_CompletePay, &ShopState::UpdateInShopCustomerCount);
  // Follows the queue directly, as customers join or leave it without a change of game state.
  Listen(Events::UpdateCustomerCount, [this] { SetShown(kOneKeySettle, Waiting() > 0); });
  Listen(Events::CustomerEnterShop,
         [this] { Find<Animator>("ActivityGroup/CustomerEnterShop").PlayState("Customer+1"); });
  Listen(Events::WaveTip, &ShopState::WaveTip);
  Listen(Events::UpdateShelf, &ShopState::PutOnTip);
  // The online reward falls due by the clock, and claiming it pays coins.
  Listen(Events::OnlineTimeRefresh, &ShopState::ShowOnlineActivity);
  Listen(Events::Event_UpdatePlayerData, &ShopState::ShowOnlineActivity);
}

void ShopState::Show() {
  ShowOnlineActivity();
  SetShown(kOneKeyRestock, PlayerDataManager::Instance().Data().Level >= _oneKeyRestockLevel);
  // Goes before PutOnTip, which reads whether the settle tip is showing.
  SetShopState();
  // Judged before the redraw below, which asks whether a battle is on.
  PKManager::Instance().JudgePK();
  _battle->Redraw();
  PutOnTip();
  SetActive(true);
}

// ---- The day

void ShopState::SetShopState() {
  const GameManager& game = GameManager::Instance();
  const DateManager& calendar = DateManager::Instance();
  // The shop can be settled only once nobody is waiting. At closing time with two in the queue,
  // the tip shows in place of the button; when they have been served, the button replaces it.
  const bool queue = Waiting() > 0, canSettle = game.IsBeSettle() && !queue;

  SetShown("Button_Open", game.IsBeOpen());
  SetShown("Image_Opening", game.IsOpening());
  SetShown("Button_Settle", canSettle);
  SetShown("Image_SettleTip", game.IsBeSettle() && queue);
  SetShown(kOneKeySettle, queue);
  for (const char* date :
       {"Button_Open/Image/Text_CurDate", "Image_Opening/Text_Date", "Button_Settle/Image/Text_SettleDate"}) {
    SetText(date, calendar.DateToString());
  }
  // Draws the clock now instead of leaving the old time up until the next progress call.
  OnDateProgress(calendar.Date());
  ShowPutOnTip();

  // This method runs on many events, so a countdown already running is left alone; restarting it
  // each time could put the hand off for good.
  if (canSettle && calendar.SubPeriod(kLastPeriodWithSettleHand) <= 0 && !_settleHand.Running()) {
    _settleHand = After(kSettleHandDelay, [this] { SetShown("Button_Settle/GuideFinger", true); });
  }
}

void ShopState::OnDateProgress(const GameDate& date) {
  // At 60 of 240 seconds the bar is a quarter full and the text reads "3:00".
  Find<ProgressBar>("Image_Opening/Progress_Day").SetProgress(static_cast<float>(date.CurrentTime) / date.TotalTime);
  SetText("Image_Opening/Progress_Day/Text_DateTime", CountdownText(date.TotalTime - date.CurrentTime));
  UpdateInShopCustomerCount();
}

void ShopState::UpdateInShopCustomerCount() {
  // Those waiting to pay are counted apart from those in the shop, so the two are added.
  SetText("ActivityGroup/CustomerEnterShop/Text_CustomersInShop",
          Format("店内{0}人", CustomerManager::Instance().CountOfInShop() + Waiting()));
}

void ShopState::ShowOnlineActivity() {
  const OnlineActivityState state = ActivityManager::Instance().GetOnlineAcitvityState();
  Node& button = Find(kOnlineActivity);
  button.SetActive(state.open);
  button.Find("Image_OnlineRed").SetActive(state.red);
}

// ---- Tips

void ShopState::PutOnTip() {
  // While customers hold up the closing, the last finding about the shelves is kept.
  if (Find("Image_SettleTip").Active()) return;
  _shelvesBare = ShopManager::Instance().GetCapacityProgress() < kBareShelvesBelow;
  ShowPutOnTip();
}

// It is for a player who cannot see the shelves, and gives way to the other two tips.
void ShopState::ShowPutOnTip() {
  const bool otherTip = Find("Image_SettleTip").Active() || Find("Image_WaveTip").Active();
  // Needs all three: the checkstand in view, bare shelves and no other tip.
  SetShown("Image_PutOnTip", _isCheckstand && _shelvesBare && !otherTip);
}

void ShopState::WaveTip() {
  PlaySound(Sounds::kCrowd);
  Node& tip = Find("Image_WaveTip");
  // The last fade left the tip at opacity 0, so without this a second wave would show nothing.
  tip.SetOpacity(1);
  tip.SetActive(true);
  ShowPutOnTip();
  // Otherwise the earlier run would go on fading the tip and hide it before its time.
  _waveTip.Stop();
  _waveTip = Play(FadeTo(tip, 0, kWaveTipFadeSeconds).Delayed(kWaveTipSeconds).Then([this, &tip] {
    tip.SetActive(false);
    // The wave tip no longer counts as active, so a put-on tip it held back can appear.
    ShowPutOnTip();
  }));
}

// ---- Opening and closing the shop

void ShopState::OnClickOpenButton() {
  PlaySound(Sounds::kOpenShop);
  Raise(Events::HighLightClick);
  // The shop is opened before the saves are uploaded below, so the upload comes after the change
  // of state.
  GameManager::Instance().OpenShop();
  Guides().TriggerGuide(GuideIds::kFarewellTalk);
  SetShown("Button_Open/GuideFinger", false);
  // The walk to the entrance is left out if the floor panel does not exist; the shop opens all the
  // same.
  if (auto* shop = UI().GetPanel<Panel_Shop>()) {
    shop->ctrl->ShowGoodsShelf(kEntranceSnapPoint, shop->Guard(&Panel_Shop::OpenShopAnim));
  }
  GameSaveManager::Instance().UploadGameSaves();

  const int period = DateManager::Instance().GetPeriods();
  if (period == 1) Raise(Events::event_guide, event_tutor::tutor_open, true);
  Raise(Events::chapter_start, period);
}

void ShopState::OnClickSettleButton() {
  // A second tap would judge the battle again, against the next rival.
  const int period = DateManager::Instance().GetPeriods();
  // The exchange stores this period and returns the one settled before. In period 4 the first tap
  // gets 3 back and goes on; the second gets 4 and stops.
  if (std::exchange(_closedPeriod, period) == period) return;

  PlaySound(Sounds::kCloseShop);
  // Without this, a countdown still running would bring the hand back after the tap.
  _settleHand.Stop();
  SetShown("Button_Settle/GuideFinger", false);
  const PKResult battle = PKManager::Instance().GetPKResult();
  DealerManager::Instance().UnLockGuideDealer();
  if (battle.isPK) {
    // The settlement then waits behind the result: ShowBattleResult hands ShowSettlement on to the
    // result panel.
    ShowBattleResult(battle.pkResult);
  } else {
    ShowSettlement();
  }

  if (period == 1) Raise(Events::event_guide, event_tutor::tutor_settle, true);
  Raise(Events::chapter_level);
  Raise(Events::chapter_task);
  ResourcesManager::Instance().UnloadUnusedAssets();
  SDKManager::Instance().ShowInterstitialAd();
}

void ShopState::ShowBattleResult(bool won) {
  // The result was taken before this call, so the lanes can be emptied for the next battle.
  _battle->Reset();
  UI().ShowPanel<Panel_PKResult>([won](Panel_PKResult& result) {
    Raise(Events::war_end, won, PKManager::Instance().Data().PlayerProgress);
    result.SetPKResult(won, ShowSettlement);
  });
}

// ---- Serving the whole queue for a video

void ShopState::ShowCheckstand(bool show) {
  // Set first, because the tip reads it, and so do the events sent by SettleEverybody.
  _isCheckstand = show;
  ShowPutOnTip();
  // Four waiting customers bring no offer, five do, and only on the way into the checkstand.
  if (!show || Waiting() < kQueueWorthAnOffer) return;
  // A date stored under this key silences the offer for the rest of that day.
  if (PlayerPrefsEx::GetDate(PrefKeys::NoPopOneKeySettleKey).SameDay(DateTime::Now())) return;
  UI().ShowPanel<Panel_OneKeySettle>(*this, [this](Panel_OneKeySettle& offer) {
    offer.OnSettleCallback = Guard(&ShopState::SettleEverybody);
    offer.SetTarget(Find(kOneKeySettle));
  });
}

void ShopState::OnClickOneKeySettleButton() {
  // Nobody is served until the video's callback runs; the offer panel reaches SettleEverybody
  // through its own callback.
  WatchVideo(*this, "一键收银", [this] { SettleEverybody(); });
}

void ShopState::SettleEverybody() {
  // Comes first, so that the buttons and every listener below read the queue as this call leaves
  // it.
  CustomerManager::Instance().CompleteAllCustomerSettle();
  ByteReport::Event_Ad(RewardVideoType::oneclickcashregister);
  SetShopState();
  Raise(Events::OneKeySettle, true, _isCheckstand);
  // The second value tells the HUD whether to play its coin effects, which it does only at the
  // checkstand.
  Raise(Events::Event_CompletePay, true, _isCheckstand);
  // Brings the one-key button and the number on the checkstand's tab into line with the queue.
  Raise(Events::UpdateCustomerCount);
  Raise(Events::Event_UpdateGameState);
}

}  // namespace market
