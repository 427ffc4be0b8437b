// Small behaviours that templates put on their nodes. No code refers to them, so they need no header.
#include "engine/core/Clock.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "framework/core/SingletonMono.h"

namespace market {
namespace {

// Shows one child while it is held and another while it is not.
class ButtonPress : public Component, public PressHandler {
  void Configure(const Attributes& attributes) override {
    attributes.Read("down", _downPath);
    attributes.Read("up", _upPath);
  }
  void OnEnable() override { Show(false); }
  void OnPointerDown(PointerEvent&) override { Show(true); }
  void OnPointerUp(PointerEvent&) override { Show(false); }

  void Show(bool down) {
    Find(_downPath).SetActive(down);
    Find(_upPath).SetActive(!down);
  }

  std::string _downPath = "Down", _upPath = "Up";
};

// Flashes the child "Image_Light" when its button is clicked.
class ButtonClickLight : public Component {
  void OnCreate() override {
    Light(false);
    Find<Button>("").Clicked.Connect(*this, [this] {
      Light(true);
      After(0.1f, [this] { Light(false); });
    });
  }

  void Light(bool on) { Find("Image_Light").SetActive(on); }
};

// Stretches its node over the safe area, but down to the bottom edge of the screen.
class UiAdaptScreenSafeArea : public Component {
  void OnStart() override {
    const Rect safe = Device::SafeArea();
    const Vec2 display = Device::DisplaySize();
    node().SetAnchors({{safe.min.x / display.x, 0}, {safe.max.x / display.x, safe.max.y / display.y}});
    node().SetMargins({});
  }
};

// Lets only the primary pointer press, and at most once in 0.1 s across all nodes that carry it.
class DisableMultiTouch : public Component, public PressHandler {
  struct LastPress : Singleton<LastPress> {
    double time = 0;
  };

  void OnPointerDown(PointerEvent& event) override {
    double& last = LastPress::Instance().time;
    if (event.id == PointerEvent::kMouse && Clock::Now() >= last + 0.1) {
      last = Clock::Now();
    } else {
      event.used = true;
    }
  }
};

// Opens an address when its button is clicked.
class UrlButton : public Component {
  void Configure(const Attributes& attributes) override { attributes.Read("url", _url); }
  void OnCreate() override {
    Find<Button>("").Clicked.Connect(*this, [this] { Device::OpenAddress(_url); });
  }

  std::string _url;
};

REGISTER_COMPONENT(ButtonPress);
REGISTER_COMPONENT(ButtonClickLight);
REGISTER_COMPONENT(UiAdaptScreenSafeArea);
REGISTER_COMPONENT(DisableMultiTouch);
REGISTER_COMPONENT(UrlButton);

}  // namespace
}  // namespace market
