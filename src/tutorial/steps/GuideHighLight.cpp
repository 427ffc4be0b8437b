#include "tutorial/steps/GuideHighLight.h"

#include "engine/scene/Stage.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/UIBasePanel.h"
#include "model/config/CampaignRows.h"
#include "tutorial/GuideIds.h"
#include "tutorial/GuideScreens.h"
#include "tutorial/mask/GuideHole.h"

namespace market {

using namespace GuideIds;

namespace {

constexpr float kPatience = 1.5f;     // longer than any screen takes to bring a widget in
constexpr Vec2 kHandReach{130, 150};  // from the fingertip, to the right and down
constexpr float kKeySize = 80;        // a target this small has neighbours that the hand must not seem to mean
constexpr float kHandShift = 0.3f, kLongestHandShift = 24;
constexpr float kHintGap = 28;
constexpr float kHintMargin = 16;

}  // namespace

REGISTER_COMPONENT(GuideHighLight);
REGISTER_COMPONENT(GuideHighLightHideHand);
REGISTER_COMPONENT(GuideHighLightGoodsShelf);

void GuideHighLight::InitGuide() {
  _hole = &Find<GuideHole>("");
  _hand = &Find("Hand");
  _glowCircle = &Find("GuideFinger_DaQuan");
  _hint = &Find("Hint");
  BindOwnButton();
}

std::optional<int> GuideHighLight::SnapPoint() const {
  const int id = Step().Id;
  return id == kReplenish1 || id == kReplenish2 || id == kReplenish3 ? std::optional(1) : std::nullopt;
}

std::optional<int> GuideHighLightGoodsShelf::SnapPoint() const { return Step().Id == kTrainingCell ? 0 : 1; }

void GuideHighLight::OnEnter() {
  _lit = _tappedInside = _handDismissed = false;
  _hole->Close();
  ShowHint();
  for (Node* part : {_hand, _glowCircle, _hint}) part->SetActive(false);
  Listen(Events::HighLightClick, &GuideHighLight::OnWidgetUsed);

  if (const auto snapPoint = SnapPoint()) {
    GuideScreens::ScrollShelves(*snapPoint, WhileRunning([this] { Light(); }));
  } else {
    Light();
  }
}

void GuideHighLight::Light() {
  _lit = true;
  Follow();
  GiveInputBack();
}

void GuideHighLight::LateUpdate() {
  if (!_lit) return;
  NoteTap();
  Follow();
  if (InReach()) {
    _giveUp.Stop();
  } else if (!_giveUp.Running()) {
    During(_giveUp = After(kPatience, &GuideHighLight::OnExit));
  }
}

void GuideHighLight::Follow() {
  PinList(Targets().highLight.Get());
  _hole->Cover(Targets().highLight);
  const auto& hole = _hole->Area();
  _hand->SetActive(hole && !_handDismissed);
  _hint->SetActive(hole && !Step().GuideDesc.empty());
  if (!_hand->Active()) _glowCircle->SetActive(false);
  if (!hole) return;
  PlaceHand(HandTarget());
  PlaceHint(*hole);
}

// A row of a list is brought into view and held there: scrolled out of sight, it would skip its lesson.
void GuideHighLight::PinList(const Node* widget) {
  if (_pinnedList) _pinnedList->SetLocked(false);
  _pinnedList = widget ? widget->GetAbove<ScrollView>() : nullptr;
  if (!_pinnedList) return;
  _pinnedList->SetLocked(true);
  _pinnedList->Reveal(*widget);
}

Rect GuideHighLight::HandTarget() const { return Targets().hand ? Targets().hand->CanvasRect() : *_hole->Area(); }

// The hand comes from the lower right unless that would take it off the screen, and stops short of the middle so that
// the target's label stays readable.
void GuideHighLight::PlaceHand(const Rect& target) {
  const Rect screen = Stage::Root().LocalRect();
  const Vec2 middle = target.Center();
  const Vec2 mirror{middle.x + kHandReach.x > screen.max.x ? -1.0f : 1.0f,
                    middle.y - kHandReach.y < screen.min.y ? -1.0f : 1.0f};
  const auto shift = [](float size) { return std::clamp((size - kKeySize) * kHandShift, 0.0f, kLongestHandShift); };
  _hand->SetCanvasPosition(middle + Vec2{mirror.x * shift(target.Size().x), -mirror.y * shift(target.Size().y)});
  _hand->SetScale(mirror);
  _glowCircle->SetCanvasPosition(middle);
}

// Clear of both hole and hand: above them where there is room, else below.
void GuideHighLight::PlaceHint(const Rect& hole) {
  const Vec2 fingertip = _hand->CanvasPosition();
  const float wrist = fingertip.y - kHandReach.y * _hand->Scale().y;
  const float half = _hint->Size().y / 2;
  const float above = std::max(hole.max.y, wrist) + kHintGap + half;
  const float below = std::min(hole.min.y, wrist) - kHintGap - half;
  const Rect room = Stage::Root().LocalRect().Grown(-kHintMargin - half);
  _hint->SetCanvasPosition({0, above <= room.max.y ? above : std::max(below, room.min.y)});
}

bool GuideHighLight::InReach() const {
  if (!_hole->Area()) return false;
  const Node* hit = Input::HitTest(HandTarget().Center());
  const UIBasePanel* front = hit ? hit->GetAbove<UIBasePanel>() : nullptr;
  return !front || front == Targets().highLight->GetAbove<UIBasePanel>();
}

void GuideHighLight::NoteTap() {
  const Input& input = Input::Get();
  if (input.PointerWentUp() && _hole->Area() && _hole->Area()->Contains(input.PointerPosition())) _tappedInside = true;
}

// A delivery that arrives raises the same event as a widget does, and must not end a step about something else.
void GuideHighLight::OnWidgetUsed() {
  NoteTap();
  const bool awaitsDelivery = Step().Id == kSpeedUp || Step().Id == kFrozenSpeedUp;
  if (Running() && (_tappedInside || awaitsDelivery)) OnExit();
}

void GuideHighLight::OnClick() { _glowCircle->SetActive(_hand->Active()); }

void GuideHighLight::OnExit() {
  StopListening();
  PinList(nullptr);
  Invoke(Action(Targets().callback));
  GuideBase::OnExit();
}

void GuideHighLightHideHand::Update() {
  if (Input::Get().PointerWentDown()) _handDismissed = true;
}

}  // namespace market
