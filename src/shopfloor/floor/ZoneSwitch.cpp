/*
 * Draws the row of zone tabs and reports which one the player picks. A tap goes through SetSelect,
 * which redraws the tabs and then calls OnSwitchZone; SetShow redraws without that call, for a
 * host that has already moved. Both end in DrawSelection, the one place that writes _curZoneId.
 * Stock gauges and the checkstand's queue count follow events between OnShow and OnHide, while the
 * marks for new goods are kept up to date from InitUI on.
 */
#include "shopfloor/floor/ZoneSwitch.h"

#include "framework/ui/widgets/ButtonSelect.h"
#include "model/customers/CustomerManager.h"
#include "model/shop/ShopManager.h"
#include "model/stock/CartManager.h"
#include "shopfloor/shelves/Progress_ItemCount.h"
#include "tutorial/GuideManager.h"

namespace market {

REGISTER_COMPONENT(ZoneSwitch);

Node& ZoneSwitch::Tab(int id) const {
  return Find(id == kCheckstand ? "Button_Checkstand" : Format("Button_Shelf{0}", id));
}

void ZoneSwitch::InitUI() {
  for (int id = 1; id <= kColdZone; ++id) {
    Bind(Tab(id).Name(), [this, id] {
      SetSelect(id);
      // Of the shelf tabs, this is the one RegisterGuides hands to the tutorial, so it alone
      // reports its tap.
      if (id == kColdZone) Raise(Events::HighLightClick);
    });
  }
  Bind(Tab(kCheckstand).Name(), [this] {
    Raise(Events::HighLightClick);
    SetSelect(kCheckstand);
  });
  // An empty list switches every mark off until the first event brings one.
  UpdateNewLable({});
  // Heard while hidden too: a show has no list to draw the marks from.
  Listen(Events::UpdateNewLable, &ZoneSwitch::UpdateNewLable);
  if (node().Parent()->Name() == "Panel_Shop") RegisterGuides();
}

void ZoneSwitch::RegisterGuides() {
  Guides().RegisterGuide({GuideIds::kCardCheckstandTab, GuideIds::kCashCheckstandTab}, Tab(kCheckstand));
  Guides().RegisterGuide(GuideIds::kColdZoneTab, Tab(kColdZone), Tab(kColdZone), [] {
    CartManager& cart = CartManager::Instance();
    // The check keeps a repeated run from adding a second one.
    if (!cart.ExistInCart(GuideIds::kFrozenGood)) cart.AddGoodToCart(GuideIds::kFrozenGood, 1);
  });
}

void ZoneSwitch::OnShow() {
  // Drops the listeners of an earlier show first, so that two shows in a row do not leave each
  // handler registered twice.
  OnHide();
  Listen(Events::UpdateShelf, &ZoneSwitch::UpdateShelf);
  Listen(Events::UpdateCustomerCount, &ZoneSwitch::UpdateZoneSwitchBeSettleCount);
  UpdateShelf();
  UpdateZoneSwitchBeSettleCount();
}

void ZoneSwitch::OnHide() {
  StopListening(Events::UpdateShelf);
  StopListening(Events::UpdateCustomerCount);
}

void ZoneSwitch::SetSelect(int id) {
  if (id == _curZoneId) return;
  DrawSelection(id);
  Invoke(OnSwitchZone, id);
}

void ZoneSwitch::SetShow(int id) {
  DrawSelection(id);
  Raise(Events::HighLightClick);
}

void ZoneSwitch::DrawSelection(int id) {
  _curZoneId = id;
  for (int tab = kCheckstand; tab <= kColdZone; ++tab) Tab(tab).Find<ButtonSelect>("").SetSelect(tab == id);
  // The checkstand's tab disappears while it is the selected one and returns with the choice of a
  // shelf.
  Tab(kCheckstand).SetActive(id != kCheckstand);
}

void ZoneSwitch::SetRaycaster(bool state) {
  for (int tab = kCheckstand; tab <= kColdZone; ++tab) Tab(tab).SetInteractable(state);
}

void ZoneSwitch::UpdateShelf() {
  const ShopManager& shop = ShopManager::Instance();
  for (int id = 1; id <= kColdZone; ++id) {
    Node& tab = Tab(id);
    tab.SetActive(shop.IsExistZone(id));
    tab.Find(Format("Image_Outofstock{0}", id)).SetActive(shop.GetZoneOutofstockGood(id));
    auto& gauge = tab.Find<Progress_ItemCount>(Format("Progress_Shelf{0}", id));
    gauge.SetActive(shop.GetAIUseState(AIFeature::ShowZoneProportion));
    gauge.SetProgress(shop.GetZoneCapacityProgress(id));
  }
}

void ZoneSwitch::UpdateZoneSwitchBeSettleCount() {
  SetText("Button_Checkstand/Image/Text_CheckstandCustomerCount",
          Format("{0}人", CustomerManager::Instance().SettledList().size()));
}

void ZoneSwitch::UpdateNewLable(const std::vector<int>& zoneList) {
  // With {1, 3}, New_1 and New_3 light up and New_2 goes dark; a zone listed twice makes no
  // difference.
  for (int id = 1; id <= kColdZone; ++id) {
    Tab(id).Find(Format("New_{0}", id)).SetActive(std::ranges::count(zoneList, id) > 0);
  }
}

}  // namespace market
