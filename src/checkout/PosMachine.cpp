/*
 * Slides a keypad in and out and hands on its confirmed entry as a number.
 */
#include "checkout/PosMachine.h"

#include "engine/core/Strings.h"
#include "tutorial/GuideManager.h"

namespace market {

REGISTER_COMPONENT(PosMachine);

void PosMachine::InitUI() {
  _keypad = &InitView<Keypad>("");
  _keypad->Confirmed.Connect(*this, [this] {
    const std::string& entry = _keypad->Entry();
    if (const auto value = Parse<float>(entry.empty() ? "0" : entry)) Invoke(OnClickOK, *value);
  });
}

void PosMachine::Show() {
  SetActive(true);
  Slide(-164, [] { Guides().TriggerGuide(GuideIds::kPosMachine); });
}

void PosMachine::Hide() {
  // Cleared here, so that the next Show starts with an empty entry.
  _keypad->Clear();
  Slide(-1200);
}

void PosMachine::Slide(float y, Action arrived) {
  // The earlier slide stops first, or two would move the node against each other.
  _slide.Stop();
  _slide = Play(MoveYTo(node(), y, 0.5f).Then(std::move(arrived)));
}

}  // namespace market
