/*
 * Turns presses into a squeeze, a change of sprite and the Clicked signal. The disabled and
 * pressed flags choose the look, and RefreshSprite applies it to the image on the same node, if
 * there is one.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Image.h"

namespace market {

REGISTER_COMPONENT(Button);

void Button::Configure(const Attributes& attributes) {
  attributes.Read("pressed", _pressedSprite);
  attributes.Read("disabled", _disabledSprite);
  attributes.Read("press", _pressScale);
  attributes.Read("greys", _greys);
  _disabled = !attributes.Get("enabled", true);
}

void Button::OnCreate() {
  Control::OnCreate();
  if (_disabled) SetInteractable(false);
}

void Button::SetInteractable(bool interactable) {
  Control::SetInteractable(interactable);
  _disabled = !interactable;
  if (_greys && !_disabledSprite) node().SetGrey(_disabled);
  RefreshSprite();
}

// Asked again here, because the button may have been disabled between press and release.
void Button::OnClick(PointerEvent&) {
  if (Interactable()) Clicked.Emit();
}

void Button::SetPressed(bool pressed) {
  // Release and disabling can both report the same end of a press; the second changes nothing and
  // starts no spring.
  if (std::exchange(_pressed, pressed) == pressed) return;
  RefreshSprite();
  // A spring still running from the last release would overwrite the new squeeze.
  _spring.Stop();
  if (pressed) {
    node().SetSqueeze(_pressScale);
  } else if (_pressScale != 1) {
    _spring = Play(Between(_pressScale, 1, 0.18f, [this](float s) { node().SetSqueeze(s); }).Eased(Ease::OutBack));
  }
}

// The resting sprite is whatever the image showed before a look replaced it, so code is free to change it.
void Button::RefreshSprite() {
  Image* image = node().Get<Image>();
  if (!image) return;
  const SpritePtr& shown = image->GetSprite();
  // A sprite that is neither look was set from outside, so it becomes the one to return to.
  if (!shown || (shown != _pressedSprite && shown != _disabledSprite)) _restSprite = shown;
  const SpritePtr& look = _disabled ? _disabledSprite : _pressed ? _pressedSprite : _restSprite;
  image->SetSprite(look ? look : _restSprite);
}

}  // namespace market
