/*
 * Keeps an on/off state that clicks flip, with the mark's visibility following it.
 */
#include "engine/ui/Toggle.h"

namespace market {

REGISTER_COMPONENT(Toggle);

void Toggle::Configure(const Attributes& attributes) {
  Button::Configure(attributes);
  attributes.Read("on", _on);
  attributes.Read("mark", _markPath);
}

void Toggle::OnCreate() {
  Button::OnCreate();
  // Set directly, as SetOn returns early when the state is unchanged.
  Find(_markPath).SetActive(_on);
  Clicked.Connect(*this, [this] { SetOn(!_on); });
}

void Toggle::SetOn(bool on) {
  if (std::exchange(_on, on) == on) return;
  Find(_markPath).SetActive(on);
  Changed.Emit(on);
}

}  // namespace market
