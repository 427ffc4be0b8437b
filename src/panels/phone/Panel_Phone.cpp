/*
 * Runs the home screen and the zoom between an icon and its page. AddApp ties each icon to a page
 * under PhoneContent; a tap goes through OpenAppView, and the page's close button comes back
 * through CloseAppView. Both use Zoom, which moves the shared PhoneContent node, so one page at a
 * time can be in view. Input is off during each zoom and in the first moments after the phone is
 * shown, and whoever turns it off has to see that it comes back.
 */
#include "panels/phone/Panel_Phone.h"

#include "engine/core/DateTime.h"
#include "engine/motion/Animator.h"
#include "framework/events/Events.h"
#include "framework/ui/UIManager.h"
#include "model/flow/DateManager.h"
#include "model/shop/ShopManager.h"
#include "model/staff/StaffManager.h"
#include "panels/phone/AIPage.h"
#include "panels/phone/DealerPage.h"
#include "panels/phone/Setting.h"
#include "panels/phone/tracks/MarketEmployment.h"
#include "panels/phone/tracks/MarketUpgrade.h"
#include "panels/rewards/Panel_Guide.h"
#include "tutorial/GuideManager.h"

namespace market {

REGISTER_PANEL(Panel_Phone);

namespace {

constexpr Vec2 kCollapsed{0.2265625f, 0.10892019f};  // a page that is as small as its icon
constexpr float kGridBehindApp = 0.9f;
constexpr float kZoomSeconds = 0.35f;
constexpr float kClockSeconds = 5;
constexpr int kFirstUpgradePeriod = 2;

}  // namespace

void Panel_Phone::InitUI() {
  _phoneContent = &Find("Content/PhoneContent");
  // Taken before any zoom has moved the node: it is where every opened page comes to rest.
  _phoneContentPos = _phoneContent->Position();

  Guides().RegisterGuide({GuideIds::kAiApp}, Icon("AI"));
  Guides().RegisterGuide({GuideIds::kUpgradeApp}, Icon("MarketUpgrade"));
  Guides().RegisterGuide({GuideIds::kDealerApp}, Icon("Dealer"));

  AddApp<Setting>("Setting", Guided::No);
  AddApp<AIPage>("AI", Guided::Yes);
  AddApp<MarketUpgrade>("MarketUpgrade", Guided::Yes, [] { Guides().TriggerGuide(GuideIds::kUpgradeFreezer); });
  AddApp<MarketEmployment>("MarketEmployment", Guided::No);
  AddApp<DealerPage>("Dealer", Guided::Yes, [] { Guides().TriggerGuide(GuideIds::kDealerRow); });
  Bind(*Icon("Guide").Get<Button>(), [] { UI().ShowPanel<Panel_Guide>(); });
}

template <class Page>
void Panel_Phone::AddApp(std::string_view name, Guided guided, Action opened) {
  PhonePage& page = ViewOn<Page>(_phoneContent->Find(name));
  page.Init(*this);
  Node& icon = Icon(name);
  // icon and page are references to the nodes themselves, so they outlast this call. opened is
  // copied on each tap, as the icon can be tapped again.
  Bind(*icon.Get<Button>(), [this, &icon, &page, guided, opened = std::move(opened)] {
    if (guided == Guided::Yes) Raise(Events::HighLightClick);
    OpenAppView(icon, page, opened);
  });
}

Node& Panel_Phone::Icon(std::string_view app) const { return Find(Format("Content/AppContent/Button_{0}", app)); }

void Panel_Phone::OnShow() {
  // The upgrades' icon stays hidden while SubPeriod answers less than 0.
  Icon("MarketUpgrade").SetActive(DateManager::Instance().SubPeriod(kFirstUpgradePeriod) >= 0);
  UpdatePhoneTime();
  // Showing the phone again would otherwise leave two clocks running.
  _clock.Stop();
  _clock = Every(kClockSeconds, kClockSeconds, &Panel_Phone::UpdatePhoneTime);
  After(0.1f, &Panel_Phone::DelayGuide);
  UpdateRedPoint();
  // DelayGuide gives the input back 0.1 seconds later, once the guides have been triggered.
  // Without that call the whole bottom layer would stay dead to taps.
  SetPhoneContentInteractable(false);
  Find<Animator>("").PlayState("Raise");
}

void Panel_Phone::OnHide(Action callback) {
  Invoke(callback);
  CloseAppView();
  _clock.Stop();
}

void Panel_Phone::DelayGuide() {
  Guides().TriggerGuide(GuideIds::kAiApp);
  Guides().TriggerGuide(GuideIds::kDealerApp);
  SetPhoneContentInteractable(true);
}

void Panel_Phone::SetPhoneContentInteractable(bool interactable) {
  _phoneContent->SetTakesInput(interactable);
  UI().SetRaycaster(interactable);
}

// ---- The home screen

void Panel_Phone::UpdatePhoneTime() { SetText("Content/Text_PhoneTime", DateTime::Now().ToString("HH:mm")); }

void Panel_Phone::UpdateRedPoint() {
  const auto mark = [this](std::string_view app, bool affordable) {
    Icon(app).Find(Format("Image_{0}Red", app)).SetActive(affordable);
  };
  mark("AI", ShopManager::Instance().GetAIUpgradeState());
  mark("MarketUpgrade", ShopManager::Instance().GetUpgradeState());
  mark("MarketEmployment", StaffManager::Instance().GetUpgradeState());
}

// ---- The zoom

void Panel_Phone::OpenAppView(Node& app, PhonePage& page, Action callback) {
  // Both must be set before CurrentAppPosition is asked for, and they stay set after closing, for
  // CloseAppView to find.
  _currentApp = &app;
  _currentView = &page;
  page.Show();
  page.SetActive(true);
  // The node still lies where the last zoom left it, so without this the page would grow out of
  // another app's icon.
  _phoneContent->SetPosition(CurrentAppPosition());
  _phoneContent->SetScale(kCollapsed);
  Zoom(kGridBehindApp, {1, 1}, _phoneContentPos, std::move(callback));
}

void Panel_Phone::CloseAppView(Action callback) {
  if (!_currentApp) return;
  // Purchases inside the app may have changed what is affordable, and the icons are about to come
  // into view.
  UpdateRedPoint();
  Zoom(1, kCollapsed, CurrentAppPosition(), [this, callback = std::move(callback)] {
    // Only now, at the end, or the page would vanish before it had shrunk.
    _currentView->SetActive(false);
    Invoke(callback);
  });
}

void Panel_Phone::Zoom(float gridScale, Vec2 pageScale, Vec2 pagePosition, Action done) {
  SetPhoneContentInteractable(false);
  // Two zooms at once would pull the same nodes in different directions.
  _zoom.Stop();
  _zoom = Play(Sequence()
                   .Append(ScaleTo(Find("Content/AppContent"), gridScale, kZoomSeconds).Eased(Ease::InOutCubic))
                   .Join(ScaleTo(*_phoneContent, pageScale, kZoomSeconds).Eased(Ease::InOutCubic))
                   .Join(MoveTo(*_phoneContent, pagePosition, kZoomSeconds).Eased(Ease::InOutCubic))
                   .Then([this, done = std::move(done)] {
                     Contained([&] { Invoke(done); });
                     // Input returns after done has run, so a guide that done triggers is in place
                     // before the next tap.
                     SetPhoneContentInteractable(true);
                   }));
}

// Page positions are relative to Content, so the icon's place on the canvas is converted into that
// space.
Vec2 Panel_Phone::CurrentAppPosition() const { return Find("Content").ToLocal(_currentApp->CanvasPosition()); }

}  // namespace market
