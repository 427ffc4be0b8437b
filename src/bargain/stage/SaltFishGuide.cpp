/*
 * Opens the guide over the stall and, on closing, shrinks it into the node it was opened for.
 */
#include "bargain/stage/SaltFishGuide.h"

#include "framework/save/PlayerPrefsEx.h"

namespace market {

constexpr float kFlySeconds = 0.35f;

void SaltFishGuide::InitUI() {
  Bind("Content/Button_Close", &SaltFishGuide::Hide);
  Bind("Content/Button_Exit", &SaltFishGuide::Hide);
}

void SaltFishGuide::FirstShow(Node& target) {
  if (!PlayerPrefsEx::GetBool(PrefKeys::SaltFishGuideKey, true)) return;
  // Stored before the guide opens, so it comes up unasked only once.
  PlayerPrefsEx::SetBool(PrefKeys::SaltFishGuideKey, false);
  Show(target);
}

void SaltFishGuide::Show(Node& target) {
  // Only the address is kept, so the target must still exist when Hide flies towards it.
  _target = &target;
  Node& content = Find("Content");
  content.SetPosition({});
  content.SetTakesInput(true);
  SetActive(true);
  PopIn(content);
}

void SaltFishGuide::Hide() {
  Node& content = Find("Content");
  // Input is off during the flight, so a second press cannot restart it; Show turns it on again.
  content.SetTakesInput(false);
  Animate(Sequence()
              .Append(MoveOnCanvasTo(content, _target->CanvasPosition(), kFlySeconds))
              .Join(ScaleTo(content, 0, kFlySeconds))
              .Then([this] { SetActive(false); }));
}

}  // namespace market
