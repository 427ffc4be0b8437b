// The base of the pages of the phone's apps. Each has a "Button_Close" that leads back to the home screen.
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

class Panel_Phone;

class PhonePage : public UIBase {
 public:
  // Leaves the page hidden.
  void Init(Panel_Phone& phone);
  // Brings the page up to date, just before it opens.
  virtual void Show() = 0;

  // Charges an upgrade's price. Short of coins it says so, offers the lucky cat and answers false.
  static bool Pay(float price);

 protected:
  virtual void OnClickCloseButton();
  Panel_Phone& Phone() const { return *_phone; }

  // A sheet lies over the page, and waits beyond its right edge. Nothing can be tapped while one comes in.
  void SlideIn(Node& sheet, Action arrived = {});
  void SlideOut(Node& sheet);
  void PutAway(Node& sheet);

 private:
  Panel_Phone* _phone = nullptr;
  Job _slide;
};

}  // namespace market
