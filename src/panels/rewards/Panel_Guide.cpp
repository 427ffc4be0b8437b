/*
 * Pages through slides by button or by timer. ShowGuide is the single place that changes the
 * index, and it keeps slides, marks and arrows in step with it. A press anywhere starts the wait
 * again.
 */
#include "panels/rewards/Panel_Guide.h"

#include <algorithm>

#include "engine/ui/Input.h"
#include "framework/ui/widgets/ButtonSelect.h"

namespace market {

REGISTER_PANEL(Panel_Guide);

namespace {

constexpr float kSlideSeconds = 5;

}  // namespace

void Panel_Guide::InitUI() {
  _slides = &Find("Content/BeiAn_Guide");
  _marks = &Find("Content/Marks");
  Bind("Content/Button_Close", &Panel_Guide::Close);
  button_L = &Bind("Content/Button_L", [this] { ShowGuide(_index - 1); });
  button_R = &Bind("Content/Button_R", [this] { ShowGuide(_index + 1); });
}

void Panel_Guide::OnShow() {
  UIDialog::OnShow();
  ShowGuide(0);
  RestartTimer();
}

void Panel_Guide::Update() {
  if (Input::Get().PointerWentDown()) RestartTimer();
}

void Panel_Guide::ShowGuide(int index) {
  // The clamp needs at least one slide. With 4 slides, an index of 4 becomes 3.
  _index = std::clamp(index, 0, LastSlide());
  for (int i = 0; i <= LastSlide(); ++i) {
    _slides->Child(i).SetActive(i == _index);
    _marks->Child(i).Find<ButtonSelect>("").SetSelect(i == _index);
  }
  button_L->SetInteractable(_index > 0);
  button_R->SetInteractable(_index < LastSlide());
}

void Panel_Guide::RestartTimer() {
  _timer.Stop();
  _timer = After(kSlideSeconds, &Panel_Guide::DelayAmoment);
}

void Panel_Guide::DelayAmoment() {
  // The chain of waits ends here; a later press starts a new one, so turning resumes if the player
  // has gone back.
  if (_index == LastSlide()) return;
  ShowGuide(_index + 1);
  RestartTimer();
}

}  // namespace market
