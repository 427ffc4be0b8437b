/*
 * Runs the stall as a chain of timed steps, each started by the end of the one before: smoke, the
 * reveal of the good, card and customer, trade, departure, idle stall. The lot and the invitations
 * come from Bargaining(), while the card and the trade are handed this panel at the start. Each
 * kind of motion has its own Job, so restarting one leaves the others running. ClearStage ends
 * what is left of a deal, both before the stall turns idle and when the panel hides.
 */
#include "bargain/Panel_SaltedFish.h"

#include "bargain/Panel_SaltFishExitTip.h"
#include "bargain/SaltFishManager.h"
#include "bargain/stage/SaltFishCustomer.h"
#include "bargain/stage/SaltFishEmoji.h"
#include "bargain/stage/SaltFishGuide.h"
#include "bargain/stage/SaltFishRank.h"
#include "bargain/stage/TalkBox.h"
#include "bargain/trade/StartTrading.h"
#include "bargain/trade/Trading.h"
#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "framework/audio/Sounds.h"
#include "framework/save/PlayerPrefsEx.h"
#include "framework/scene/AnimLifecycleEvent.h"
#include "model/config/JsonManager.h"
#include "model/goods/GoodManager.h"
#include "platform/RewardVideo.h"
#include "shopfloor/hud/Panel_Main.h"
#include "shopfloor/hud/PlayerBar.h"

namespace market {

REGISTER_PANEL(Panel_SaltedFish);

namespace {

// The finger shows while fewer deals than this were started, so before each of the first four.
constexpr int kDealsWithAHint = 4;
constexpr Vec2 kGoodOnCard{-250, -250};

// The customer's box hangs over the head, but never so high that it meets the top bar.
constexpr float kFigureBaseline = 720, kHighestDialog = 367, kDialogX = -73;
constexpr Vec2 kEmojiOffset{259.6f, -13.5f};
constexpr float kMyDialogSpeakingY = 65, kMyDialogListeningY = -161;

// In the order of Bout and of Mood.
constexpr const char* kBoutTexts[] = {"<color=#ffe383>买家</color>登场", "<color=#ffe383>买家</color>回合",
                                      "<color=#ffe383>你的</color>回合"};
constexpr const char* kMoodStates[] = {"Calm", "Pondering", "Happy", "Upset"};

}  // namespace

void Panel_SaltedFish::InitUI() {
  _topBar = &InitView<PlayerBar>("Content/Image_TopBar");
  _myDialog = &InitView<TalkBox>("Content/Image_MyDialog");
  _customerDialog = &InitView<TalkBox>("Content/Image_CustomerDialog");
  _customers = &InitView<SaltFishCustomer>("Content/Customers");
  _emoji = &InitView<SaltFishEmoji>("Content/EmojiBg");
  _guide = &InitView<SaltFishGuide>("Content/Panel_Guide");
  _smoke = &Find<AnimLifecycleEvent>("Content/Smoke");
  _navMenu = &InitView<NavMenu>("Content/BottomBar");
  _navMenu->Init(*this, Guard(&Panel_SaltedFish::SwitchPanel));
  _card = &InitView<StartTrading>("Content/Image_StartTrading");
  _card->Init(*this);
  _trading = &InitView<Trading>("Content/Group_Trading");
  _trading->Init(*this);
  // Read once here; ShowStartTrading then raises this copy and the stored number together.
  _gameTotalCount = Prefs::GetInt(PrefKeys::SaltFishGameTotalCount);

  Bind("Content/Group_Start/Button_Start", &Panel_SaltedFish::OnClickStartButton);
  Bind("Content/Group_Start/Button_AdGet", &Panel_SaltedFish::OnClickAdGetButton);
  Bind("Content/Button_Exit", [this] { Panel_SaltFishExitTip::ShowPop(_navMenu->Guard(&NavMenu::CloseCurPanel)); });
  Bind("Content/Button_Guide", [this] { _guide->Show(Find("Content/Button_Guide")); });
  Bind("Content/Button_Rank", [this] {
    InitView<SaltFishRank>("Content/Image_Rank").ShowRank();
    // A row is new only until it has been shown on a board, so the dot is worked out again as the
    // boards open.
    ShowRankDot();
  });
}

void Panel_SaltedFish::OnShow() {
  ListenWhileShown(Events::Event_UpdatePlayerData, &Panel_SaltedFish::UpdateData);
  UpdateData();
  InitSaltFish();
  _navMenu->LocationTo();
  _guide->FirstShow(Find("Content/Button_Guide"));
}

void Panel_SaltedFish::OnHide(Action callback) {
  ClearStage();
  // The manager's countdown does not depend on this panel, so its event is emptied here and set
  // again by InitSaltFish.
  Bargaining().TimerEvent = nullptr;
  UIBasePanel::OnHide(std::move(callback));
}

void Panel_SaltedFish::UpdateData() { _topBar->Redraw(); }

void Panel_SaltedFish::SwitchPanel(NavType type, bool open) {
  UI().ShowPanel<Panel_Main>([type, open](Panel_Main& hud) { hud.SwitchPanel(type, open); });
}

void Panel_SaltedFish::Restart(Job& job, Tween motion) {
  job.Stop();
  job = Play(std::move(motion));
}

// ---- Between deals

void Panel_SaltedFish::InitSaltFish() {
  // What the last deal left goes first, so that nothing of it can run on into the idle stall.
  ClearStage();
  for (const char* path : {"Content/Image_Table1", "Content/Button_Rank", "Content/Group_Start", "Content/BottomBar"}) {
    SetShown(path, true);
  }
  // Leaving by this button belongs to a running deal; ShowStartTrading brings it back.
  SetShown("Content/Button_Exit", false);
  SetShown("Content/Group_Start/GuideFinger", _gameTotalCount < kDealsWithAHint);
  Node& controls = Find("Content/Group_Start");
  controls.SetOpacity(0);
  Restart(_controlsFade, FadeTo(controls, 1, kStageFade));

  Bargaining().TimerEvent = Guard(&Panel_SaltedFish::ShowInvitations);
  // The event stays silent until the next tick, and for good at a full count, so the texts are
  // filled here without waiting for it.
  ShowInvitations("", Bargaining().GameCountText());
  ShowRankDot();
  SwitchPicture();
}

// Must work at any point of a deal and also before the first one. The fade of the controls and the
// change of background may run on, as neither leads to a further step.
void Panel_SaltedFish::ClearStage() {
  _trading->Abandon();
  _card->SetActive(false);
  _emoji->SetActive(false);
  _talk.Stop();
  HideMyTalk();
  HideCustomerTalk();
  HideBout();
  HideGetGood();
  // The customer is forgotten here, while the smoke is kept for the next deal. Before the first
  // deal there is no customer, hence the test for null.
  for (AnimLifecycleEvent* clip : {_smoke, std::exchange(_customer, nullptr)}) {
    if (!clip) continue;
    // Emptied before the clip is switched off, so that a clip cut short cannot start the next step
    // of a deal that is over.
    clip->OverEvent = nullptr;
    clip->SetActive(false);
  }
}

void Panel_SaltedFish::SwitchPicture() {
  Image& background = Find<Image>("Content/Image_Bg");
  // The picture is swapped at opacity 0, between two fades of half a second, so the change itself
  // is not seen. The pick may fall on the picture that was there before.
  Restart(_backgroundChange, Sequence()
                                 .Append(FadeTo(background, 0, kStageFade))
                                 .Call([this, &background] { background.SetSprite(Random::Pick(_bgs)); })
                                 .Append(FadeTo(background, 1, kStageFade)));
}

void Panel_SaltedFish::ShowInvitations(const std::string& time, const std::string& count) {
  JudgeAdButtonState();
  SetText("Content/Group_Start/Text_RecoverTime", time);
  // An empty time means that no countdown is to be shown, as at a full count or on the tick that
  // brings an invitation.
  SetShown("Content/Group_Start/Image_Clock", !time.empty());
  SetShown("Content/Group_Start/Image_Full", Bargaining().Data().GameCount == Bargaining().TotalGameCount());
  SetText("Content/Group_Start/Text_GameCount", count);
}

void Panel_SaltedFish::JudgeAdButtonState() {
  // UseGameCount takes one off without looking at the count, so it relies on the start button
  // being hidden at zero. ShowInvitations asks again on each tick, which brings the button back
  // once an invitation has recovered.
  const bool spent = Bargaining().Data().GameCount == 0;
  SetShown("Content/Group_Start/Button_AdGet", spent);
  SetShown("Content/Group_Start/Button_Start", !spent);
}

void Panel_SaltedFish::ShowRankDot() {
  SetShown("Content/Button_Rank/Animator_RankNew", Bargaining().RankContainNew());
}

void Panel_SaltedFish::OnClickAdGetButton() {
  WatchVideo(*this, [this] {
    Bargaining().ResetGameCount();
    // The count is full now and the manager sends no more ticks, so the texts and buttons are
    // redrawn by hand.
    ShowInvitations("", Bargaining().GameCountText());
  });
}

// ---- Opening a deal

void Panel_SaltedFish::OnClickStartButton() {
  // The lot is drawn before anything on the stage changes, so a refusal leaves the idle stall as
  // it is.
  if (!Bargaining().UseGameCount()) return ShowTip("暂时没有可以出售的商品");
  _smoke->Play("Puff", Guard(&Panel_SaltedFish::ShowStartTrading));
  PlaySound(Sounds::kBargainStart);
  SetShown("Content/Group_Start", false);
  SwitchPicture();
}

void Panel_SaltedFish::ShowStartTrading() {
  SetShown("Content/BottomBar", false);
  SetShown("Content/Button_Exit", true);
  // Runs when the good has landed. The customer must be on the stage before the trade asks for a
  // mood, which acts on the current figure.
  ShowGetGood([this] {
    _card->ShowTradingInfo(*_customerDialog);
    CustomerEnter();
    ShowBout(Bout::Arrival);
  });
  // Counted once the smoke is over, not at the click, and stored at once.
  Prefs::SetInt(PrefKeys::SaltFishGameTotalCount, ++_gameTotalCount);
}

void Panel_SaltedFish::ShowGetGood(Action callback) {
  const Good& good = Bargaining().GetGood().good;
  Node& reveal = Find("Content/Image_GetGoodIcon");
  reveal.Get<Image>()->SetSprite(GoodManager::Instance().LoadIcon(good.Id));
  SetText("Content/Image_GetGoodIcon/Text_GetGoodPrefix", Bargaining().GetGoodPrefix());
  SetText("Content/Image_GetGoodIcon/Text_GetGoodName", good.Goods_Name);
  // The last reveal left the picture over the card and opaque, so both are reset before it is
  // switched on.
  reveal.SetPosition({});
  reveal.SetOpacity(0);
  reveal.SetActive(true);
  // Half a second to fade in and half a second to fly, so the callback runs after about one
  // second. The picture is hidden only after the callback, when the card is already up beneath it.
  Restart(_reveal, Sequence()
                       .Append(FadeTo(reveal, 1, kStageFade))
                       .Append(MoveTo(reveal, kGoodOnCard, kStageFade).Eased(Ease::InBack))
                       .Call(std::move(callback))
                       .Then([this] { HideGetGood(); }));
}

void Panel_SaltedFish::HideGetGood() {
  _reveal.Stop();
  SetShown("Content/Image_GetGoodIcon", false);
}

void Panel_SaltedFish::ShowTrading() {
  _card->SetActive(false);
  _trading->ShowTradingInfo();
}

// ---- The customer

void Panel_SaltedFish::CustomerEnter() {
  const auto [id, figure] = _customers->RandomCustomer();
  const auto* words = Tables().Find<CustomerWord>(id);
  // A figure that the table does not name speaks without a name tag.
  _customerName = words ? words->Name : "";
  SetText("Content/Image_CustomerDialog/Text_CustomerName", _customerName);
  SetShown("Content/Image_CustomerDialog/Image_NameTag", words);
  // Kept until ClearStage, since the moods and the departure act on this figure.
  _customer = figure;
  _customer->Play("NpcAppear");

  // The head is the picture's height added to the figure's position. A height of 900 at position
  // 100 gives 1000, and 1000 - 720 puts the box at 280; a head at 1200 would give 480 and is held
  // at 367.
  const float head = _customer->Find("GameObject/Image").Size().y + _customer->node().Position().y;
  const float y = std::min(head - kFigureBaseline, kHighestDialog);
  _emoji->node().SetPosition(Vec2{0, y} + kEmojiOffset);
  _customerDialog->node().SetPosition({kDialogX, y});
}

void Panel_SaltedFish::ShowMood(Mood mood) {
  // Needs a customer on the stage, as the pointer is null between deals.
  _customer->Find<Animator>("GameObject").PlayState(kMoodStates[static_cast<int>(mood)]);
}

void Panel_SaltedFish::CustomerLeave(bool success, Action callback) {
  _emoji->HideEmoji();
  ShowMood(success ? Mood::Happy : Mood::Upset);
  // When the clip ends, the callback runs first, while the boxes are still up. They then fade for
  // half a second before InitSaltFish clears the stage and forgets the customer. A line that the
  // callback started would be cut off by that fade, as both use the talk job.
  _customer->Play("NpcLeave", [this, callback = std::move(callback)] {
    Invoke(callback);
    HideDialog([this] { InitSaltFish(); });
  });
  if (success) SetShown("Content/CoinGet", true);
}

// ---- The banner

void Panel_SaltedFish::ShowBout(Bout bout, Action callback) {
  // Brings the banner back to its start at the left, even if the last one is still passing.
  HideBout();
  SetText("Content/Image_Bout/Text_Bout", kBoutTexts[static_cast<int>(bout)]);
  Node& banner = Find("Content/Image_Bout");
  banner.SetOpacity(1);
  _trading->SetRaycaster(false);
  // Wait, slide, wait and fade take half a second each, so the callback comes after two seconds.
  _bout = Play(Sequence()
                   .Wait(kStageFade)
                   .Append(MoveXTo(banner, 0, kStageFade).Eased(Ease::OutCubic))
                   .Wait(kStageFade)
                   .Append(FadeTo(banner, 0, kStageFade))
                   .Then([this, callback = std::move(callback)] {
                     HideBout();
                     // Input is given back before the callback, so that the callback can take it
                     // away again, as AnswerBidderTalk does.
                     _trading->SetRaycaster(true);
                     Invoke(callback);
                   }));
}

void Panel_SaltedFish::HideBout() {
  _bout.Stop();
  Node& banner = Find("Content/Image_Bout");
  // One panel width to the left, which is where the slide in ShowBout begins.
  banner.SetPosition({-node().Size().x, 0});
  banner.SetOpacity(0);
}

// ---- Talk

void Panel_SaltedFish::ShowCustomerTalk(std::string_view text, Action callback) {
  _customerDialog->Say(text, std::move(callback));
}

void Panel_SaltedFish::ShowMyTalk(std::string_view text, Action callback) { _myDialog->Say(text, std::move(callback)); }

void Panel_SaltedFish::HideCustomerTalk() { _customerDialog->SetActive(false); }

void Panel_SaltedFish::HideMyTalk() { _myDialog->SetActive(false); }

void Panel_SaltedFish::HideDialog(Action callback) {
  _emoji->HideEmoji();
  // Shares its job with the exchange of lines, so fading out drops a line still to come, and a new
  // exchange ends the fade. Both boxes fade together, and the callback follows after half a
  // second.
  Restart(_talk, Sequence()
                     .Append(FadeTo(_myDialog->node(), 0, kStageFade))
                     .Join(FadeTo(_customerDialog->node(), 0, kStageFade))
                     .Then(std::move(callback)));
}

void Panel_SaltedFish::ShowBidderTalk(std::string mytalk, bool showCustomerTalk, std::string customertalk,
                                      Action callback) {
  // Runs when the player's whole line stands. Without an answer the line stays for one more second
  // before the callback; with one, the customer's banner passes first. The texts and the callback
  // are held by value, because all this happens long after the caller has returned.
  const Action said = [=, this] {
    if (!showCustomerTalk) return Restart(_talk, Sequence().Wait(1).Then(callback));
    ShowBout(Bout::Customer, [=, this] { AnswerBidderTalk(customertalk, callback); });
  };
  // An earlier answer left the box at the listening height of -161, so it is put back before it
  // appears.
  _myDialog->node().SetPosition({0, kMyDialogSpeakingY});
  Restart(_talk, _myDialog->Appear().Then([=, this] { ShowMyTalk(mytalk, said); }));
}

void Panel_SaltedFish::AnswerBidderTalk(const std::string& customertalk, const Action& callback) {
  // The banner that led here has just given the trade its input back, and the answer must not be
  // interrupted.
  _trading->SetRaycaster(false);
  // The player's box moves down before the customer's appears. The capture copies the text and the
  // callback behind the references, which belong to the banner's callback and need not last as
  // long as this motion.
  Restart(_talk, Sequence()
                     .Append(MoveYTo(_myDialog->node(), kMyDialogListeningY, kStageFade))
                     .Append(_customerDialog->Appear())
                     .Then([=, this] { ShowCustomerTalk(customertalk, callback); }));
}

}  // namespace market
