// The base of every view, row and panel, with one-liners for what most of them do.
//
//   void Panel_Hello::InitUI() {
//     _counter = &InitView<CounterView>("Content/Counter");
//     Bind("Content/Button_Close", &Panel_Hello::Close);
//     Listen(Events::UpdateShelf, &Panel_Hello::Redraw);
//   }
//
// A handler is a lambda or one of the view's own methods, and is dropped with the view.
#pragma once

#include "engine/ui/Button.h"
#include "framework/events/EventManager.h"

namespace market {

class UIBase : public Component {
 public:
  // Finds the view's children and binds its buttons.
  virtual void InitUI() {}

  // The view of class T on a node, added if the template does not name it, and with its InitUI run once.
  template <class T>
  static T& ViewOn(Node& node) {
    T& view = node.GetOrAdd<T>();
    UIBase& base = view;
    if (!std::exchange(base._initialised, true)) base.InitUI();
    return view;
  }

  // The first T on an active node of that name, at any depth.
  template <class T>
  T* GetControl(std::string_view controlName) const {
    for (T* control : node().GetAllBelow<T>()) {
      if (control->node().Name() == controlName) return control;
    }
    return nullptr;
  }

 protected:
  template <class T>
  T& InitView(std::string_view path) {
    return ViewOn<T>(Find(path));
  }

  // A tap plays the click sound and then calls the handler.
  template <class F>
  Button& Bind(Button& button, F handler) {
    button.Clicked.Connect(*this, [call = Guard(std::move(handler))]() mutable {
      PlayClick();
      call();
    });
    return button;
  }
  template <class F>
  Button& Bind(std::string_view path, F handler) {
    return Bind(Find<Button>(path), std::move(handler));
  }
  template <class F>
  Button& BindSilent(std::string_view path, F handler) {
    Button& button = Find<Button>(path);
    button.Clicked.Connect(*this, std::move(handler));
    return button;
  }

  // The handler takes the event's whole payload or nothing.
  template <class... Payload, class F>
  void Listen(EventKey<Payload...> key, F handler) {
    EventManager::Instance().AddEventListener(key, this, std::move(handler));
  }
  template <class... Payload>
  void StopListening(EventKey<Payload...> key) {
    EventManager::Instance().RemoveEventListeners(key, this);
  }
  void StopListening() { EventManager::Instance().RemoveEventListeners(this); }

  void SetText(std::string_view path, std::string_view text) const;
  // `sprite` is "Group/Name".
  void SetSprite(std::string_view path, std::string_view sprite) const;
  void SetShown(std::string_view path, bool shown) const { Find(path).SetActive(shown); }

  static void PlaySound(std::string_view name);
  static void PlayClick();
  static void ShowTip(std::string_view text);

  // How every dialog comes and goes: from 0.8 with an overshoot in 0.2 s, and down to 0.2 in 0.1 s.
  void PopIn(Node& content);
  void PopOut(Node& content, Action done);

  void OnDestroy() override;

 private:
  bool _initialised = false;
  Job _pop;
};

}  // namespace market
