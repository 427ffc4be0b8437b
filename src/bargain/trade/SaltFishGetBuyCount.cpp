/*
 * Runs the quantity pick as a pointer that sweeps back and forth over a bar. ShowGetBuyCount
 * starts the sweep, and PointAt turns the position into a count and moves pointer and hand. The
 * stop button reports the count after a swell and a pause, and _stopped tells Abandon that a count
 * was chosen.
 */
#include "bargain/trade/SaltFishGetBuyCount.h"

#include "framework/util/Util.h"

namespace market {

namespace {

constexpr float kSweepSeconds = 1.5f, kSwell = 1.2f, kSwellSeconds = 0.5f, kLingerSeconds = 1;
constexpr Vec2 kHandStart{-257, -265};
constexpr float kHandTravel = 139;

}  // namespace

void SaltFishGetBuyCount::InitUI() {
  const Node& bar = Find("Image_Range");
  _leftPosX = bar.Position().x - bar.Size().x / 2;
  _rightPosX = bar.Position().x + bar.Size().x / 2;
  Bind("Button_Stop", &SaltFishGetBuyCount::OnClickStopButton);
}

void SaltFishGetBuyCount::ShowGetBuyCount(int max, std::function<void(int count)> stopped) {
  _onStop = std::move(stopped);
  _maxCount = max;
  _stopped = false;
  Find<Button>("Button_Stop").SetInteractable(true);
  SetText("Text_MaxCount", Format("{0}件", max));
  PointAt(0);
  SetActive(true);
  Animate(
      Between(0, 1, kSweepSeconds, [this](float share) { PointAt(share); }).Eased(Ease::InCubic).Yoyo(Tween::kForever));
}

void SaltFishGetBuyCount::PointAt(float share) {
  // A share of 0 gives 1 and a share of 1 gives _maxCount; with a maximum of 5, a share of 0.6
  // gives 2.4, rounded to 2, plus 1, so 3.
  _count = Util::RoundToInt(share * (_maxCount - 1)) + 1;
  SetText("Text_BuyCount", std::to_string(_count));
  Find("Image_Pointer").SetX(_leftPosX + (_rightPosX - _leftPosX) * share);
  Find("Mask/Image_Hand").SetPosition(kHandStart + Vec2{kHandTravel * share, 0});
}

void SaltFishGetBuyCount::OnClickStopButton() {
  _stopped = true;
  Find<Button>("Button_Stop").SetInteractable(false);
  Node& count = Find("Text_BuyCount");
  Animate(Sequence()
              .Append(ScaleTo(count, kSwell, kSwellSeconds))
              .Append(ScaleTo(count, 1, kSwellSeconds))
              .Wait(kLingerSeconds)
              .Then([this] {
                SetActive(false);
                _onStop(_count);
              }));
}

void SaltFishGetBuyCount::Abandon() {
  // Finishing the motion runs the last step of the stop sequence at once, which reports the count;
  // a sweep still running ends without a report.
  if (_stopped) FinishMotion();
  SetActive(false);
}

}  // namespace market
