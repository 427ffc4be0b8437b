/*
 * Types out a step's words in time with its voice and lets a second tap end the step. OnEnter
 * requests the sound and starts a fallback timer; voice, timer and first tap all call Reveal, and
 * only the first call counts. OnExit silences text and voice before the base class hands the node
 * back.
 */
#include "tutorial/steps/GuideTalk.h"

#include "engine/text/RichText.h"
#include "framework/audio/MusicManager.h"
#include "framework/ui/effects/TypewriterEffect.h"
#include "model/config/CampaignRows.h"
#include "tutorial/GuideIds.h"
#include "tutorial/mask/GuideHole.h"

namespace market {
namespace {

constexpr float kSilentInterval = 0.05f;
constexpr float kVoicePatience = 0.3f;  // a voice that cannot be loaded never answers
constexpr float kSecondTapDelay = 0.3f;

}  // namespace

REGISTER_COMPONENT(GuideTalk);
REGISTER_COMPONENT(GuideCartoon);
REGISTER_COMPONENT(GuideHighLightPlayer);

void GuideSpeech::InitGuide() {
  _typewriter = &Find<TypewriterEffect>("Image_TalkBg/Text_Talk");
  _arrow = node().TryFind("Image_TalkBg/Image_Arrow");
  BindOwnButton();
}

void GuideSpeech::OnEnter() {
  _clickCount = 0;
  // Forgets the previous step's sound, so that OnExit does not pass an old id to StopSound.
  _audioId = MusicManager::kSuppressed;
  _canJump = _revealing = false;
  if (_arrow) _arrow->SetActive(false);
  _typewriter->ClearText();
  if (Step().Sound.empty()) return Reveal(0);

  During(After(kVoicePatience, [this] { Reveal(0); }));
  MusicManager::Instance().PlaySound(Step().Sound, false, *this, WhileRunning([this](int id) {
                                       _audioId = id;
                                       Reveal(MusicManager::Instance().GetAudioLength(id));
                                     }));
}

// Spreads the voice over the characters: 6 seconds for 60 of them gives 0.1 each. No voice, or no
// characters to divide by, gives the silent pace. A voice that answers late still plays, but the
// text keeps the pace it began with.
void GuideSpeech::Reveal(float voiceLength) {
  if (std::exchange(_revealing, true)) return;
  const size_t length = RichText::Read(Step().GuideDesc, true).characters.size();
  const float interval = voiceLength > 0 && length > 0 ? voiceLength / length : kSilentInterval;
  _typewriter->PlayAni(Step().GuideDesc, interval, WhileRunning([this] {
                         if (_arrow) _arrow->SetActive(true);
                         OnRevealed();
                       }));
}

void GuideSpeech::OnClick() {
  if (!Running()) return;
  if (_clickCount++ == 0) {
    // The tap may come before voice or timer, so the text is started first and then shown whole.
    // This also turns their later calls to Reveal into no-ops.
    Reveal(0);
    _typewriter->ShowText();
    // Taps within these 0.3 seconds are ignored and do not restart the wait, since the count has
    // already moved on.
    During(After(kSecondTapDelay, [this] { _canJump = true; }));
  } else if (_canJump) {
    OnExit();
  }
}

void GuideSpeech::OnExit() {
  _typewriter->StopAni();
  MusicManager::Instance().StopSound(_audioId);
  GuideBase::OnExit();
}

void GuideTalk::OnRevealed() {
  // Otherwise the truck would arrive before the player is shown how to hurry it.
  if (Step().Id == GuideIds::kDeliveryTalk) ExitAfter(10);
}

void GuideTalk::OnExit() {
  // Runs a copy, so that a Retarget during the call cannot destroy the function being run. The
  // step is still running at this point.
  Invoke(Action(Targets().callback));
  GuideSpeech::OnExit();
}

void GuideHighLightPlayer::OnEnter() {
  GuideSpeech::OnEnter();
  // Places the hole at once, without waiting for the frame's own LateUpdate.
  LateUpdate();
  GiveInputBack();
}

void GuideHighLightPlayer::LateUpdate() { Find<GuideHole>("").Cover(Targets().highLight); }

void GuideHighLightPlayer::OnExit() {
  // Copied first, because ending the step gives up the node and another Enter would replace its
  // targets. Unlike in GuideTalk, the callback runs once the step is over.
  const Action callback = Targets().callback;
  GuideSpeech::OnExit();
  Invoke(callback);
}

}  // namespace market
