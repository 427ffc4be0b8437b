// The shop keeper's phone: a clock and six app icons, out of which the apps' pages grow.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

class PhonePage;

class Panel_Phone : public UIBasePanel {
 public:
  void InitUI() override;
  void OnShow() override;
  void OnHide(Action callback) override;

  // Shrinks the app that was opened last onto its icon. Before any was opened, nothing happens.
  void CloseAppView(Action callback = {});
  // Holds for the whole bottom layer too, so that nothing can be tapped while the phone moves.
  void SetPhoneContentInteractable(bool interactable);

 private:
  enum class Guided { No, Yes };

  template <class Page>
  void AddApp(std::string_view name, Guided guided, Action opened = {});
  Node& Icon(std::string_view app) const;

  void OpenAppView(Node& app, PhonePage& page, Action callback);
  void Zoom(float gridScale, Vec2 pageScale, Vec2 pagePosition, Action done);
  Vec2 CurrentAppPosition() const;

  void UpdatePhoneTime();
  void UpdateRedPoint();
  void DelayGuide();

  Node* _phoneContent = nullptr;
  Vec2 _phoneContentPos;
  Node* _currentApp = nullptr;
  PhonePage* _currentView = nullptr;
  Job _zoom, _clock;
};

}  // namespace market
