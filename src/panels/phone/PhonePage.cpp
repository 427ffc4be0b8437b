/*
 * Gives the phone's pages their close button, payment and sliding sheets. A sheet rests at x 0
 * when open and one page width to the right when put away. All sheets of a page share _slide, so a
 * new movement replaces the one under way.
 */
#include "panels/phone/PhonePage.h"

#include "framework/ui/UIManager.h"
#include "model/player/PlayerDataManager.h"
#include "panels/phone/Panel_Phone.h"
#include "panels/rewards/Panel_LuckyCat.h"

namespace market {

namespace {

constexpr float kSlideSeconds = 0.55f;

}  // namespace

void PhonePage::Init(Panel_Phone& phone) {
  _phone = &phone;
  Bind("Button_Close", &PhonePage::OnClickCloseButton);
  SetActive(false);
}

void PhonePage::OnClickCloseButton() { _phone->CloseAppView(); }

bool PhonePage::Pay(float price) {
  // True means that the coins are already gone, so the caller must deliver the upgrade.
  if (PlayerDataManager::Instance().CostMoneyByUpgrade(price)) return true;
  ShowTip("金币不足");
  UI().ShowPanel<Panel_LuckyCat>();
  return false;
}

void PhonePage::SlideIn(Node& sheet, Action arrived) {
  _slide.Stop();
  sheet.SetActive(true);
  _phone->SetPhoneContentInteractable(false);
  _slide = Play(MoveXTo(sheet, 0, kSlideSeconds).Then([this, arrived = std::move(arrived)] {
    _phone->SetPhoneContentInteractable(true);
    Invoke(arrived);
  }));
}

void PhonePage::SlideOut(Node& sheet) {
  _slide.Stop();
  // The sheet stays active until it is out of view, and has to outlive the slide.
  _slide = Play(MoveXTo(sheet, node().Size().x, kSlideSeconds).Then([this, &sheet] { PutAway(sheet); }));
}

void PhonePage::PutAway(Node& sheet) {
  sheet.SetX(node().Size().x);
  sheet.SetActive(false);
}

}  // namespace market
