/*
 * Drives the navigation bar and keeps track of the open management screen. OpenPanel records the
 * kind and redraws the tabs at once; when the screen is there, OnPanelShown stores it, parks the
 * one before, runs the caller's callback and then tells the host. CloseCurPanel undoes this and
 * reports None. The kind and the screen live in the Navigation singleton, so a screen opened
 * through one bar can be closed through another. Init must come before anything else, as it sets
 * the host and the tab lock.
 */
#include "shopfloor/hud/NavMenu.h"

#include "bargain/Panel_SaltedFish.h"
#include "framework/ui/widgets/ButtonSelect.h"
#include "model/config/JsonManager.h"
#include "model/flow/DateManager.h"
#include "model/goods/GoodManager.h"
#include "model/shop/ShopManager.h"
#include "model/staff/StaffManager.h"
#include "model/stock/CartManager.h"
#include "panels/phone/Panel_Phone.h"
#include "panels/stock/cart/Panel_CartInfo.h"
#include "panels/stock/order/Panel_Restock.h"
#include "shopfloor/hud/Panel_Main.h"
#include "tutorial/GuideManager.h"

namespace market {

REGISTER_COMPONENT(NavMenu);

namespace {

// What is open, whichever bar opened it.
struct Navigation : Singleton<Navigation> {
  // Set as soon as a tab is chosen, whereas panel follows only once the screen is shown; in
  // between, the two may describe different screens.
  NavType type = NavType::None;
  Weak<UIBasePanel> panel;
};

// None falls to the restock tab too, which gives SetCloseButtonPos a valid node even while the
// close button is hidden.
constexpr const char* TabOf(NavType type) {
  switch (type) {
    case NavType::Phone: return "Button_Phone";
    case NavType::Cart: return "Button_Cart";
    case NavType::SaltedFish: return "Button_SaltedFish";
    default: return "Button_Restock";
  }
}

// Shop upgrades do not count in the first period, whose tutorial has other plans for the player's money.
bool UpgradeAffordable() {
  const ShopManager& shop = ShopManager::Instance();
  return StaffManager::Instance().GetUpgradeState() || shop.GetAIUpgradeState() ||
         (DateManager::Instance().SubPeriod(1) > 0 && shop.GetUpgradeState());
}

}  // namespace

void NavMenu::Init(UIBasePanel& panel, SwitchCallback switchPanel) {
  // Must be set before IsMain is asked below, since that looks at the type of this host.
  _panel = &panel;
  _onSwitchPanel = std::move(switchPanel);
  _unlockPeriods = Tables().GetCommonInt("SaltFish_UnlockTime");

  Bind(TabOf(NavType::Restock), [this] {
    Raise(Events::HighLightClick);
    OpenPanel<Panel_Restock>(NavType::Restock);
  });
  Bind(TabOf(NavType::Phone), [this] {
    Raise(Events::HighLightClick);
    OpenPanel<Panel_Phone>(NavType::Phone);
  });
  Bind(TabOf(NavType::Cart), [this] {
    OpenPanel<Panel_CartInfo>(NavType::Cart);
    Raise(Events::HighLightClick);
  });
  Bind(TabOf(NavType::SaltedFish), &NavMenu::OnClickSaltedFishButton);
  Bind("Button_Close", [this] {
    Raise(Events::HighLightClick);
    CloseCurPanel();
  });
  if (IsMain()) RegisterGuides();

  Listen(Events::Event_UpdatePlayerData, &NavMenu::RedPoint);
  Listen(Events::Event_UpdateGameState, &NavMenu::RedPoint);
  RedPoint();
  // RedPoint returns early on a bar that is not active in the tree, so the tabs and the close
  // button are drawn here in any case.
  LocationTo();
}

void NavMenu::RegisterGuides() {
  using namespace GuideIds;
  Node& restock = Find(TabOf(NavType::Restock));
  Guides().RegisterGuide({kRestockTab}, restock);
  Guides().RegisterGuide(kFrozenRestockTab, restock, restock,
                         [] { CartManager::Instance().GuideCompleteAllDelivery(); });
  Guides().RegisterGuide({kAiPhoneTab, kDealerPhoneTab}, Find(TabOf(NavType::Phone)));
  Guides().RegisterGuide({kAiClosePhone, kUpgradeClosePhone}, Find("Button_Close"));
}

bool NavMenu::Showing() const { return static_cast<bool>(Navigation::Instance().panel); }

bool NavMenu::IsMain() const { return dynamic_cast<Panel_Main*>(_panel) != nullptr; }

// ---- Opening and closing

void NavMenu::Select(NavType type) {
  Navigation::Instance().type = type;
  SetSelectButton();
}

void NavMenu::OnPanelShown(UIBasePanel& panel, const Action& callback) {
  Navigation& open = Navigation::Instance();
  // The exchange stores the new screen and hands back the previous one, which is parked only after
  // the new one stands in place.
  const Weak<UIBasePanel> last = std::exchange(open.panel, panel);
  Hud().StayAbove(panel);
  SetCloseButtonPos();
  // Opening the screen that is already open must not park it. Panel_Cart and Panel_CartInfo share
  // the Cart kind but are different screens, so going from one to the other does park the first.
  if (last && last != open.panel) last->Park();
  callback();
  Invoke(_onSwitchPanel, open.type, true);
}

void NavMenu::CloseCurPanel() {
  Navigation& open = Navigation::Instance();
  open.type = NavType::None;
  // The shared entry is emptied before Park runs, so Showing already answers false from then on.
  // With nothing open the park is skipped, yet the host is still told.
  if (const Weak<UIBasePanel> panel = std::exchange(open.panel, nullptr)) panel->Park();
  LocationTo();
  Invoke(_onSwitchPanel, NavType::None, false);
}

void NavMenu::OnClickSaltedFishButton() {
  if (_saltFishLock) return ShowTip(DateManager::ToString(_unlockPeriods) + "开放交易");
  OpenPanel<Panel_SaltedFish>(NavType::SaltedFish);
}

// ---- Looks

void NavMenu::LocationTo() {
  SetSelectButton();
  SetCloseButtonPos();
}

void NavMenu::RedPoint() {
  if (!node().ActiveInTree()) return;
  SetShown("Button_Phone/Image_0/Image_Red", UpgradeAffordable());
  // Negative means the unlock period is still ahead: with an unlock in period 4, the tab is locked
  // in period 3 and open in period 4.
  _saltFishLock = DateManager::Instance().SubPeriod(_unlockPeriods) < 0;
  SetSelectButton();
}

void NavMenu::SetSelectButton() {
  for (const NavType tab : {NavType::Restock, NavType::Phone, NavType::Cart, NavType::SaltedFish}) {
    const bool locked = tab == NavType::SaltedFish && _saltFishLock;
    Find<ButtonSelect>(TabOf(tab)).SetSelect(tab == Navigation::Instance().type, locked);
  }
  SetShown("Button_Restock/Image_0/Image_New", !GoodManager::Instance().NewUnlockGoodList().empty());
}

void NavMenu::SetCloseButtonPos() {
  const NavType type = Navigation::Instance().type;
  Node& close = Find("Button_Close");
  close.SetActive(type != NavType::None);
  // The close button lies over the tab of the open screen, so a second tap in the same place
  // closes it.
  close.SetPosition(Find(TabOf(type)).Position());
}

}  // namespace market
