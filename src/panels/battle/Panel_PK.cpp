/*
 * Leads the player through the call phase by phase: dragging the handle answers it, the taunts
 * fade in on a timetable, then the choice and the summary follow. ShowPhase sets what is visible
 * in each phase. _sequence holds first the handle's motion and then the talk, while _ringing and
 * _audioId together hold the ringtone. OnShow resets the drag, the handle and the bubbles, so the
 * panel can be shown again.
 */
#include "panels/battle/Panel_PK.h"

#include <array>

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/Sounds.h"
#include "framework/input/EventTriggerListener.h"
#include "framework/util/Util.h"
#include "model/goals/PKManager.h"
#include "model/player/PlayerDataManager.h"
#include "platform/ByteReport.h"
#include "platform/RewardVideo.h"

namespace market {

REGISTER_PANEL(Panel_PK);

namespace {

constexpr char kPlacement[] = "商战";

constexpr Vec2 kHandleAtRest{46, -64}, kHandleAnswered{185, -56};
constexpr float kAnswerSeconds = 0.55f;

// One start for each bubble, so the length also sets how many InitUI looks up, Image_Talk1 to
// Image_Talk4. The last fade ends at 2.55 + 0.55 = 3.10 seconds, which leaves 0.45 before the
// choice appears at 3.55.
constexpr std::array kBubbleStarts{0.0f, 0.55f, 1.55f, 2.55f};
constexpr float kBubbleFadeSeconds = 0.55f, kTalkSeconds = 3.55f;

}  // namespace

void Panel_PK::InitUI() {
  for (size_t n = 1; n <= kBubbleStarts.size(); ++n) _bubbles.push_back(&Find(Format("Content/Talk/Image_Talk{0}", n)));
  image_Drag = &Find("Content/Image_Phone/Image_Drag");
  EventTriggerListener::Get(*image_Drag).onDrag = [this](Node&, Vec2 delta) { OnDrag(delta); };
  // Shown only in the Taunts phase, when _sequence is the talk and no longer the handle's motion.
  Bind("Content/Talk/Button_SpeedUp", [this] { _sequence.Finish(); });
  Bind("Content/Talk/Button_Hurt", [this] { ShowPhase(Phase::Summary); });
  Bind("Content/Talk/Button_Refuse", [this] { WatchVideo(*this, kPlacement, [this] { Refuse(); }); });
  Bind("Content/Button_PKInfo", &Panel_PK::Close);
}

void Panel_PK::OnShow() {
  // A sequence left over from an earlier showing could otherwise still move the handle or bring up
  // the choice.
  _sequence.Stop();
  _isDrag = false;
  image_Drag->SetPosition(kHandleAtRest);
  SetPKData();
  ShowPhase(Phase::Ringing);
  StartRinging();
  Raise(Events::ad_scene_show, kPlacement);
}

void Panel_PK::OnHide(Action callback) {
  // The panel can be hidden before the call is answered, so the ringtone is stopped here too.
  StopRinging();
  UIBasePanel::OnHide(std::move(callback));
}

void Panel_PK::SetPKData() {
  const Pk& rival = *PKManager::Instance().GetPKInfo().pk;
  const SpritePtr head = PKManager::Instance().GetPKHead(rival.ID);
  Find<Image>("Content/Image_Phone/Image_Head").SetSprite(head);
  SetText("Content/Image_Phone/Body/Text_Caller", rival.Pk_Name);

  // The last bubble is the same challenge for every rival.
  const std::array taunts{rival.TrashTalk1, rival.TrashTalk2, rival.TrashTalk3};
  // Three taunts fill four bubbles: at i = 3 the loop leaves the text and the active state as they
  // are. An empty taunt switches its bubble off, but the others keep their times. Each bubble
  // starts transparent for TalkAni to fade in.
  for (size_t i = 0; i < _bubbles.size(); ++i) {
    Node& bubble = *_bubbles[i];
    bubble.SetOpacity(0);
    bubble.Find<Image>(Format("Image_Head{0}", i + 1)).SetSprite(head);
    bubble.Find<Text>(Format("Text_Name{0}", i + 1)).SetText(rival.Pk_Name);
    if (i >= taunts.size()) continue;
    bubble.Find<Text>(Format("Text_Talk{0}", i + 1)).SetText(taunts[i]);
    bubble.SetActive(!taunts[i].empty());
  }
  _getMoney = rival.VideoReward;
  SetText("Content/Talk/Button_Refuse/Text_GetMoney", Util::FormatNumber(_getMoney, 2));

  Find<Image>("Content/Button_PKInfo/Image_PKInfoHead").SetSprite(head);
  SetText("Content/Button_PKInfo/Text_PKName", rival.Pk_Name);
  SetText("Content/Button_PKInfo/Text_PKTaget", Util::FormatNumber(rival.Pk_PlayerTarget, 2));
}

void Panel_PK::ShowPhase(Phase phase) {
  const bool heardBefore = PKManager::Instance().Data().PKCount > 0;
  SetShown("Content/Image_Phone", phase == Phase::Ringing);
  SetShown("Content/Talk", phase == Phase::Taunts || phase == Phase::Choice);
  SetShown("Content/Talk/Button_SpeedUp", phase == Phase::Taunts && heardBefore);
  SetShown("Content/Talk/Button_Hurt", phase == Phase::Choice);
  SetShown("Content/Talk/Button_Refuse", phase == Phase::Choice);
  SetShown("Content/Button_PKInfo", phase == Phase::Summary);
}

void Panel_PK::StartRinging() {
  StopRinging();
  MusicManager::Instance().PlaySound(Sounds::kRivalCalls, true, _ringing.emplace(), [this](int id) { _audioId = id; });
}

void Panel_PK::StopRinging() {
  // Dropping the owner covers a sound that is still loading, the id one that already plays. The id
  // is emptied as it is read, so a second call, as when the panel hides after an answer, stops
  // nothing.
  _ringing.reset();
  if (const auto id = std::exchange(_audioId, std::nullopt)) MusicManager::Instance().StopSound(*id);
}

void Panel_PK::OnDrag(Vec2 delta) {
  // Only a move to the right answers. A delta of -3 returns before _isDrag is touched, so a later
  // +2 still counts; after that, further drags are ignored until OnShow clears the flag.
  if (delta.x <= 0 || std::exchange(_isDrag, true)) return;
  _sequence = Play(MoveTo(*image_Drag, kHandleAnswered, kAnswerSeconds).Then([this] {
    StopRinging();
    TalkAni();
  }));
}

void Panel_PK::TalkAni() {
  ShowPhase(Phase::Taunts);
  Tween talk = Sequence();
  for (size_t i = 0; i < _bubbles.size(); ++i)
    talk.Insert(kBubbleStarts[i], FadeTo(*_bubbles[i], 1, kBubbleFadeSeconds));
  _sequence = Play(talk.CallAt(kTalkSeconds, [this] { ShowPhase(Phase::Choice); }));
}

void Panel_PK::Refuse() {
  // Runs only as the video's callback. Button_Hurt goes to the same summary without this step, so
  // the debuff stays as it was.
  PlayerDataManager::Instance().AddMoneyByActivity(_getMoney);
  PKManager::Instance().RemovePlayerDebuff();
  ByteReport::Event_Ad(RewardVideoType::pk_refuseattack);
  ShowPhase(Phase::Summary);
  SetShown("Content/CoinGet", true);
}

}  // namespace market
