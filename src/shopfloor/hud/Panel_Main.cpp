/*
 * Holds the HUD together: it builds the top bar, navigation bar, day state and delivery list, and
 * decides which of them show. The navigation bar reports through SwitchPanel, which hides the day
 * state and the deliveries while a screen is open. OpenCheckstand and CloseCheckstand swap the two
 * main views, and ShowCheckstand rearranges the HUD to suit. Payments and rewards play short
 * effects, some of which hold back a follow-up step until they end.
 */
#include "shopfloor/hud/Panel_Main.h"

#include "checkout/Panel_Checkstand.h"
#include "engine/core/Random.h"
#include "framework/audio/Sounds.h"
#include "framework/scene/AnimLifecycleEvent.h"
#include "model/config/JsonManager.h"
#include "panels/rewards/Panel_LuckyCat.h"
#include "panels/stock/cart/Panel_Cart.h"
#include "panels/stock/cart/Panel_CartInfo.h"
#include "shopfloor/floor/Panel_Shop.h"
#include "shopfloor/hud/PurchaseDelivery.h"
#include "shopfloor/hud/ShopState.h"
#include "shopfloor/hud/TopBar.h"
#include "tutorial/GuideManager.h"

namespace market {

REGISTER_PANEL(Panel_Main);

namespace {

// Where the delivery list stands, from the bottom left corner. On the floor it hangs below the shelves; at the
// checkstand it is centred, so that it takes the task card's room and not the customer's face.
struct ListPlace {
  Vec2 position, pivot;
};
constexpr ListPlace kOnFloor{{129, 443}, {0.5f, 0.87f}}, kAtCheckstand{{129, 980}, {0.5f, 0.5f}};
// Left of the screen's edge, where the list waits before it slides in.
constexpr float kDeliveriesOffScreenX = -130;
constexpr float kDeliveriesSlideSeconds = 0.55f;

}  // namespace

void Panel_Main::InitUI() {
  _topBar = &InitView<TopBar>("Image_TopBar");
  _navMenu = &InitView<NavMenu>("BottomBar");
  // Init draws the bar and registers its guides, but does not call SwitchPanel, so the parts
  // created below may still be null here.
  _navMenu->Init(*this, Guard(&Panel_Main::SwitchPanel));
  _shopState = &InitView<ShopState>("ShopState");
  _delivery = &InitView<PurchaseDelivery>("PurchaseDelivery");
  Bind("Button_LuckyCat", [] { UI().ShowPanel<Panel_LuckyCat>(); });
  _coinSounds = Split(Tables().GetCommon("CoinSound"), '|');
}

void Panel_Main::OnShow() {
  _shopState->Show();
  _navMenu->LocationTo();
  UpdateData();
  // Redraws the top bar on each change; the direct call above covers changes made while the HUD
  // was hidden.
  ListenWhileShown(Events::Event_UpdatePlayerData, &Panel_Main::UpdateData);
  ListenWhileShown(Events::Event_CompletePay, &Panel_Main::CompletePay);
}

void Panel_Main::OnHide(Action callback) {
  UIBasePanel::OnHide(std::move(callback));
  _shopState->Hide();
}

void Panel_Main::UpdateData() { _topBar->Redraw(); }

// ---- Navigation

void Panel_Main::SwitchPanel(NavType type, bool open) {
  // The bargaining screen carries a navigation bar of its own, so the HUD steps aside. A close
  // reports None and never gets here.
  if (type == NavType::SaltedFish) Park();
  if (open) {
    _shopState->Hide();
  } else {
    _shopState->Show();
  }
  // Asks the bar whether a screen is open, which works because the bar updates its shared entry
  // before it calls back.
  SetDelivaryState();
}

void Panel_Main::StayAbove(UIBasePanel& panel) {
  const int own = node().SiblingIndex();
  // With the HUD at 2 and the panel at 5, the panel moves to 2 and pushes the HUD to 3. A panel
  // already beneath keeps its place.
  if (panel.node().SiblingIndex() > own) panel.node().SetSiblingIndex(own);
}

void Panel_Main::CloseCurPanel() { _navMenu->CloseCurPanel(); }

void Panel_Main::ShowShopCart(std::shared_ptr<GoodsShelfCellData> shelfGood) {
  // The cell can be handed over only once the cart panel exists, so the callback keeps a shared
  // hold on it until then.
  _navMenu->OpenPanel<Panel_Cart>(NavType::Cart, [shelfGood](Panel_Cart& cart) { cart.SetGoodItemOfShelf(shelfGood); });
}

void Panel_Main::ShowShopCartInfo() { _navMenu->OpenPanel<Panel_CartInfo>(NavType::Cart); }

void Panel_Main::SetDelivaryState() { _delivery->SetActive(!_navMenu->Showing()); }

// ---- Shop floor and checkstand

void Panel_Main::OpenCheckstand() {
  UI().ShowPanel<Panel_Checkstand>(Guard([this](Panel_Checkstand& checkstand) {
    StayAbove(checkstand);
    // The floor is hidden from within the callback, once the checkstand is up, so that there is no
    // moment with neither on screen.
    UI().HidePanel<Panel_Shop>(false);
    ShowCheckstand(true);
  }));
}

void Panel_Main::CloseCheckstand() {
  UI().ShowPanel<Panel_Shop>(Guard([this](Panel_Shop&) {
    // The checkstand may never have been created, hence the test.
    if (auto* checkstand = UI().GetPanel<Panel_Checkstand>()) checkstand->Park();
    ShowCheckstand(false);
  }));
}

void Panel_Main::ShowCheckstand(bool show) {
  // There is no navigation at the checkstand; the bar comes back with the floor.
  _navMenu->SetActive(!show);
  const ListPlace& place = show ? kAtCheckstand : kOnFloor;
  _delivery->node().SetPivot(place.pivot);
  _delivery->node().SetAnchoredPosition(place.position);
  _shopState->ShowCheckstand(show);
}

void Panel_Main::SettleCloseOthers() {
  if (UI().GetPanel<Panel_Checkstand>()) CloseCheckstand();
  CloseCurPanel();
}

// ---- Effects

void Panel_Main::CompletePay(bool self, bool isCheckstand) {
  const auto catchUp = [] { Raise(Events::Event_UpdatePlayerData); };
  // Only the player's own sale at the checkstand is celebrated. Any other payment updates the
  // figures at once, while here they wait until the ExpUp effect is over.
  if (!self || !isCheckstand) return catchUp();
  PlayEffect("ExpUp", catchUp);
  PlayEffect("CoinUp");
  PlaySound(Random::Pick(_coinSounds));
}

void Panel_Main::ShowSettleAnim() {
  UI().SetRaycaster(false);
  PlaySound(Sounds::kTruck);
  Node& list = _delivery->node();
  // Only x changes, so the list keeps the height of whichever place it stands in.
  list.SetAnchoredPosition({kDeliveriesOffScreenX, list.AnchoredPosition().y});
  // The slide begins when the truck's effect ends; taps stay blocked across both.
  PlayEffect("Settlement", Guard(&Panel_Main::SlideDeliveriesIn));
}

void Panel_Main::SlideDeliveriesIn() {
  UI().SetRaycaster(false);
  Node& list = _delivery->node();
  // Both list places share the same x, so the floor's value also suits a list that stands at the
  // checkstand.
  Play(MoveAnchoredTo(list, {kOnFloor.position.x, list.AnchoredPosition().y}, kDeliveriesSlideSeconds).Then([] {
    // Taps return before the guides are triggered, since a guided step needs the player to tap.
    UI().SetRaycaster(true);
    Guides().TriggerGuide(GuideIds::kStamina);
    Guides().TriggerGuide(GuideIds::kFrozenSpeedUp);
  }));
}

void Panel_Main::ShowGoodDeliveryAnim() { PlayEffect("BoxArrive"); }

void Panel_Main::PlayTaskGetAni() { PlayEffect("Task_Cash"); }

void Panel_Main::PlayCoinGet() { PlayEffect("CoinGet"); }

void Panel_Main::PlayTiliGet() { PlayEffect("TiLiGet"); }

// An effect plays as it appears, so one that is under way starts again.
void Panel_Main::PlayEffect(std::string_view path, Action over) {
  auto& effect = Find<AnimLifecycleEvent>(path);
  // Replaced on each play, even by an empty action, so a callback left from an earlier run cannot
  // fire at the end of this one.
  effect.OverEvent = std::move(over);
  effect.SetActive(false);
  effect.SetActive(true);
}

Panel_Main& Hud() { return *Weak(UI().GetPanel<Panel_Main>()); }

}  // namespace market
