// The base of every screen that the UI manager shows and hides. Its template is "UI/" plus the name of its class, and
// its source file says REGISTER_PANEL(Class).
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

class UIBasePanel : public UIBase {
 public:
  // At every show, even of a panel that is already on screen.
  virtual void OnShow() {}
  // An override may animate first, but must call `callback` once: the panel is parked or destroyed there.
  virtual void OnHide(Action callback) { Invoke(callback); }

  // Hides this panel and destroys it.
  void Close();
  // Hides this panel and keeps it, still active, for its next show.
  void Park();
  // From the start of a show to the start of the next hide.
  bool IsShown() const { return _showing != nullptr; }

 protected:
  // For OnShow: listens until the panel is hidden or shown again, so that nothing is heard twice.
  template <class... Payload, class F>
  void ListenWhileShown(EventKey<Payload...> key, F handler) {
    if (_showing) EventManager::Instance().AddEventListener(key, _showing.get(), Guard(std::move(handler)));
  }

 private:
  friend class UIManager;

  void SetShowing(bool showing);

  std::unique_ptr<Owner> _showing;
  bool _closing = false;
};

// A panel whose child "Content" pops in and out. An override of OnShow or OnHide calls the base.
class UIDialog : public UIBasePanel {
 public:
  void OnShow() override { PopIn(Find("Content")); }
  void OnHide(Action callback) override { PopOut(Find("Content"), std::move(callback)); }
};

// How to make the panels of one class.
struct PanelKind {
  template <class T>
  static PanelKind Of(bool builtIn) {
    return {ClassName<T>(), builtIn, [](Node& node) -> UIBasePanel& { return UIBase::ViewOn<T>(node); }};
  }

  std::string name;
  bool builtIn;  // comes with the application, so it can be shown before the package is ready, and stands on Top
  UIBasePanel& (*initialise)(Node&);
};

namespace PanelRegistry {

bool Add(PanelKind kind);
// Nothing for a name that is not registered.
const PanelKind* Find(std::string_view name);
std::vector<std::string> Names();

}  // namespace PanelRegistry

#define REGISTER_PANEL_KIND(Class, builtIn) \
  REGISTER_COMPONENT(Class);                \
  [[maybe_unused]] static const bool kListed##Class = PanelRegistry::Add(PanelKind::Of<Class>(builtIn))
#define REGISTER_PANEL(Class) REGISTER_PANEL_KIND(Class, false)
#define REGISTER_BUILT_IN_PANEL(Class) REGISTER_PANEL_KIND(Class, true)

}  // namespace market
