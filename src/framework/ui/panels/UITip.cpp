/*
 * Runs the life of a pooled toast. Init resets the look that the last Leave faded out, pops the
 * toast in and schedules Leave, which moves it up, fades it and hands it to the callback.
 * SetTransitionAni may slide it in the meantime.
 */
#include "framework/ui/panels/UITip.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/pool/PoolManager.h"

namespace market {

REGISTER_COMPONENT(UITip);

constexpr int kPoolCapacity = 10;
constexpr float kEnterSeconds = 0.5f, kHoverSeconds = 2, kShiftSeconds = 0.5f, kLeaveSeconds = 0.2f;

Pool& UITip::CreatePool(Node& original) {
  const auto copy = [original = Weak(original)](Node& parent) -> Node& { return original->Copy(parent); };
  return PoolManager::Instance().CreatPool(original.Name(), copy, kPoolCapacity);
}

void UITip::Init(std::string_view text, std::function<void(UITip&)> over) {
  _overCallback = std::move(over);
  SetText("Text_Tip", text);
  Find<Image>("").SetColor({});
  Find<Text>("Text_Tip").SetAlpha(1);
  node().SetScale(0);
  Play(ScaleTo(node(), 1, kEnterSeconds));
  // Timed from Init, so the two seconds include the half second of popping in.
  After(kHoverSeconds, &UITip::Leave);
}

void UITip::SetTransitionAni(int index) {
  // Only one slide runs at a time. For a toast 60 high, index 2 slides it to y 120.
  _shift.Stop();
  _shift = Play(MoveYTo(node(), node().Size().y * static_cast<float>(index), kShiftSeconds));
}

void UITip::Leave() {
  Play(Sequence()
           .Append(MoveYTo(node(), node().Position().y + 2 * node().Size().y, kLeaveSeconds))
           .Join(FadeTo(Find<Image>(""), 0, kLeaveSeconds))
           .Join(FadeTo(Find<Text>("Text_Tip"), 0, kLeaveSeconds))
           .Then([this] {
             // A slide still running would go on moving the toast after it is handed back.
             _shift.Stop();
             Invoke(std::exchange(_overCallback, {}), *this);
           }));
}

}  // namespace market
