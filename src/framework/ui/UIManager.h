// Makes, shows and hides the panels, at most one of each class, and shows the toasts.
//
// A first show builds the panel in a later frame and runs InitUI, the callback, OnShow, and only then registers it.
// A later show runs OnShow and then the callback, at once. A show that finds the panel still loading, or closing with
// destruction, waits its turn. A callback that uses `this` is given an owner, and is skipped if that is gone.
#pragma once

#include <deque>
#include <map>

#include "framework/collections/SDictionary.h"
#include "framework/ui/UIBasePanel.h"

namespace market {

class Camera;
class Panel_Loading;
class Pool;
class UITip;

enum class E_UI_Layer { Bot, Mid, Top, System };

class UIManager : public Component {
 public:
  template <class T>
  using Shown = std::function<void(T& panel)>;

  static UIManager& Instance() { return *_instance; }
  static bool Exists() { return static_cast<bool>(_instance); }

  void Init();

  // ---- Panels

  template <class T>
  void ShowPanel(Shown<T> callback = {}) {
    Show(PanelKind::Of<T>(false), Untyped(std::move(callback)));
  }
  template <class T, class F>
  void ShowPanel(Owner& owner, F callback) {
    ShowPanel<T>(owner.Guard(std::move(callback)));
  }
  // For the panels that are built into the application.
  template <class T>
  void ShowPanelInRes(Shown<T> callback = {}) {
    Show(PanelKind::Of<T>(true), Untyped(std::move(callback)));
  }
  // Answers whether a panel class of that name is registered.
  bool ShowPanelNamed(std::string_view name, Shown<UIBasePanel> callback = {});

  // `callback` runs when the panel has finished hiding, just before it is parked or destroyed.
  template <class T>
  void HidePanel(bool destroy, Action callback = {}) {
    HidePanelNamed(ClassName<T>(), destroy, std::move(callback));
  }
  void HidePanel(UIBasePanel& panel, bool destroy, Action callback = {});
  void HidePanelNamed(const std::string& name, bool destroy, Action callback = {});

  // Shown or parked; never loads.
  template <class T>
  T* GetPanel() const {
    return dynamic_cast<T*>(GetPanelNamed(ClassName<T>()));
  }
  UIBasePanel* GetPanelNamed(const std::string& name) const { return _panelDic.ValueOr(name).Get(); }

  // Has the start-up preload build the panel and park it.
  template <class T>
  void PreloadPanel() {
    Preload(PanelKind::Of<T>(false));
  }

  // ---- Layers

  // Package panels stand on Bot, built-in ones on Top and toasts on System. Mid is left to the tutorial's overlay.
  Node& GetCurGroup(E_UI_Layer layer) const;
  // Whether Bot takes the pointer. The last call wins.
  void SetRaycaster(bool raycaster) { GetCurGroup(E_UI_Layer::Bot).SetTakesInput(raycaster); }
  Camera& GetUICamera() const;

  // ---- Toasts and system panels

  void ShowTip(std::string_view text);
  void ShowLoading(Shown<Panel_Loading> callback);
  void ShowWarning(std::string text, bool btnCancel, Action confirm = {}, Action cancel = {});
  void ShowRealName() { ShowPanelNamed("Panel_RealName"); }

 private:
  template <class T>
  static Shown<UIBasePanel> Untyped(Shown<T> callback) {
    return [callback = std::move(callback)](UIBasePanel& panel) { Invoke(callback, static_cast<T&>(panel)); };
  }

  void Show(const PanelKind& kind, Shown<UIBasePanel> callback);
  void ShowAgain(UIBasePanel& panel, const Shown<UIBasePanel>& callback);
  Routine ShowFirst(PanelKind kind);
  UIBasePanel* Build(const PanelKind& kind);
  void Preload(const PanelKind& kind);
  void FinishHiding(UIBasePanel& panel, bool destroy);
  bool IsRegistered(const UIBasePanel& panel) const { return GetPanelNamed(panel.node().Name()) == &panel; }
  void TipOver(UITip& tip);

  static inline Weak<UIManager> _instance;

  SDictionary<std::string, Weak<UIBasePanel>> _panelDic;
  // The callbacks of the shows that wait for a panel to load or to finish closing.
  std::map<std::string, std::deque<Shown<UIBasePanel>>> _waiting;
  Weak<Pool> _tipsPool;
  std::vector<Weak<UITip>> _tipsList;
};

// UIManager::Instance(), for brevity: UI().ShowPanel<Panel_Phone>().
inline UIManager& UI() { return UIManager::Instance(); }

}  // namespace market
