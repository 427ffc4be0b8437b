/*
 * Offers a video in return for running OnSettleCallback. OnHide has two ways out: at once after
 * the video, or with the content shrinking away after a plain close.
 */
#include "checkout/Panel_OneKeySettle.h"

#include "framework/save/PlayerPrefsEx.h"
#include "platform/RewardVideo.h"

namespace market {
namespace {

constexpr char kPlacement[] = "一键收银弹窗";
constexpr float kShrinkTime = 0.55f;

}  // namespace

REGISTER_PANEL(Panel_OneKeySettle);

void Panel_OneKeySettle::InitUI() {
  Bind("Content/Button_Close", &Panel_OneKeySettle::Close);
  Bind("Content/Button_GetByAd", &Panel_OneKeySettle::OnClickGetByAdButton);
  Bind("Content/Button_NoPop", [this] { SetNoPop(!_noPop); });
  SetNoPop(false);
}

void Panel_OneKeySettle::OnShow() {
  PopIn(Find("Content"));
  Raise(Events::ad_scene_show, kPlacement);
}

void Panel_OneKeySettle::OnHide(Action callback) {
  // Stored at closing, whichever way the panel closes, so ticking and unticking before that leaves
  // no trace.
  if (_noPop) PlayerPrefsEx::SetDate(PrefKeys::NoPopOneKeySettleKey, DateTime::Now());
  if (_watchAd) return Invoke(callback);

  SetShown("Image_Mask", false);
  // Turned off at once, so that no button can be tapped during the shrink.
  node().SetTakesInput(false);
  Node& content = Find("Content");
  // Without a _target the content shrinks on the spot. The callback waits for the end of the
  // animation.
  Play(Sequence()
           .Append(MoveOnCanvasTo(content, (_target ? *_target : content).CanvasPosition(), kShrinkTime))
           .Join(ScaleTo(content, 0, kShrinkTime))
           .Then(std::move(callback)));
}

void Panel_OneKeySettle::OnClickGetByAdButton() {
  WatchVideo(*this, kPlacement, [this] {
    // Must be set before Close, because OnHide reads it to skip the shrink.
    _watchAd = true;
    Invoke(OnSettleCallback);
    Close();
  });
}

void Panel_OneKeySettle::SetNoPop(bool noPop) {
  _noPop = noPop;
  SetShown("Content/Button_NoPop/Image_Hook", noPop);
}

}  // namespace market
