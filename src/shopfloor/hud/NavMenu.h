// The bottom bar whose four tabs open the management screens. The HUD and the bargaining screen each carry one, made
// with <use template="Others/NavMenu"/>, and both show the same open screen.
#pragma once

#include "framework/ui/UIManager.h"

namespace market {

enum class NavType { None, Restock, Phone, Cart, SaltedFish };

class NavMenu : public UIBase {
 public:
  // Gets the kind and true once a screen has replaced the one before it, and None and false after a close.
  using SwitchCallback = std::function<void(NavType type, bool open)>;

  // Once, by the host as it is built.
  void Init(UIBasePanel& panel, SwitchCallback switchPanel);
  // Redraws the tabs for what is open; the host calls it whenever it is shown.
  void LocationTo();

  template <class T>
  void OpenPanel(NavType type, UIManager::Shown<T> callback = {}) {
    Select(type);
    UI().ShowPanel<T>(*this, [this, callback](T& panel) { OnPanelShown(panel, [&] { Invoke(callback, panel); }); });
  }
  void CloseCurPanel();

  // Whether a screen is open through either bar.
  bool Showing() const;
  bool IsMain() const;

 private:
  void Select(NavType type);
  void OnPanelShown(UIBasePanel& panel, const Action& callback);
  void RegisterGuides();
  void RedPoint();
  void SetSelectButton();
  void SetCloseButtonPos();
  void OnClickSaltedFishButton();

  UIBasePanel* _panel = nullptr;
  SwitchCallback _onSwitchPanel;
  int _unlockPeriods = 0;
  bool _saltFishLock = false;
};

}  // namespace market
