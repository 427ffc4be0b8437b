// A tappable node. It sinks a little while pressed, and is drawn grey while disabled unless it has a sprite for that.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"

namespace market {

// What buttons, toggles, sliders and text fields share.
class Control : public Component, public PressHandler {
 public:
  bool Interactable() const { return _interactable && node().Interactable(); }
  virtual void SetInteractable(bool interactable) { _interactable = interactable; }

 protected:
  void OnCreate() override { node().SetHittable(true); }

 private:
  bool _interactable = true;
};

class Button : public Control {
 public:
  Signal<> Clicked;

  void SetInteractable(bool interactable) override;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnDisable() override { SetPressed(false); }
  void OnPointerDown(PointerEvent& event) override { SetPressed(Interactable() && !event.used); }
  void OnPointerUp(PointerEvent&) override { SetPressed(false); }
  void OnClick(PointerEvent&) override;

 private:
  void SetPressed(bool pressed);
  void RefreshSprite();

  SpritePtr _restSprite, _pressedSprite, _disabledSprite;
  float _pressScale = 0.95f;
  bool _pressed = false, _disabled = false, _greys = true;
  Job _spring;
};

}  // namespace market
