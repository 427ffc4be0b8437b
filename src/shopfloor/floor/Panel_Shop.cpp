/*
 * Runs the shop floor panel and ties its parts together: zone tabs, shelves, cart, task view and
 * arriving customers. UpdateCart is the hub. It asks the shelf view which cell to fill next, keeps
 * that in _curShelfGood and redraws the replenish button; it runs on showing, on a change of zone
 * and on every UpdateShelf event. A tap on the button moves goods from cart to shelf piece by
 * piece, and each piece raises that event, so the target is renewed between pieces.
 */
#include "shopfloor/floor/Panel_Shop.h"

#include "engine/ui/Image.h"
#include "framework/scene/AnimLifecycleEvent.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/widgets/ButtonSelect.h"
#include "framework/util/Global.h"
#include "model/customers/CustomerManager.h"
#include "model/flow/DateManager.h"
#include "model/flow/GameManager.h"
#include "model/goals/TaskManager.h"
#include "model/goods/GoodManager.h"
#include "model/player/StaminaManager.h"
#include "model/shop/ShopManager.h"
#include "model/stock/CartManager.h"
#include "online/panels/Panel_AgeHint.h"
#include "panels/rewards/Panel_AddMaxStamina.h"
#include "panels/rewards/Panel_EnterPack.h"
#include "panels/rewards/Panel_Guide.h"
#include "platform/SDKManager.h"
#include "settlement/Panel_SwitchDate.h"
#include "shopfloor/floor/NpcEnterShopAnim.h"
#include "shopfloor/floor/StaffWidget.h"
#include "shopfloor/floor/ZoneSwitch.h"
#include "shopfloor/hud/Panel_Main.h"
#include "shopfloor/hud/TaskView.h"
#include "shopfloor/shelves/GoodsShelfCellItem.h"
#include "shopfloor/shelves/GoodsShelfView.h"
#include "tutorial/GuideManager.h"

namespace market {
namespace {

constexpr char kRecordButton[] = "RightBar/Button_Record";
constexpr char kEnterPackButton[] = "RightBar/Button_EnterPack";
constexpr char kReplenishCount[] = "Cart/Button_Replenishment/Image_1/Text_CartGoodCount";
constexpr char kReplenishIcon[] = "Cart/Button_Replenishment/Image_1/Image_ReplenishmentGoodIcon";

constexpr int kCartBoxCount = 3;
constexpr float kFlyInterval = 0.2f, kFlyTime = 1, kFlyFadeTime = 0.35f;
constexpr float kPulseScale = 1.2f, kPulseTime = 0.15f;
constexpr float kGuideInterval = 60;

// A panel that has not been created yet counts as inactive.
bool IsActive(const UIBasePanel* panel) { return panel && panel->Active(); }

}  // namespace

REGISTER_PANEL(Panel_Shop);

void Panel_Shop::InitUI() {
  _npcAnim = &InitView<NpcEnterShopAnim>("Image_ShopBg");
  InitRightBar();
  _zoneSwitch = &InitView<ZoneSwitch>("ZoneSwitch");
  _zoneSwitch->OnSwitchZone = Guard(&Panel_Shop::OnSwitchZone);
  InitCart();
  // The view first: when shelves are added, the scroller takes its borders from the units that the view has shown.
  goodsShelfView = &InitView<GoodsShelfView>("GoodsShelfs");
  ctrl = &InitView<GoodsShelfCtrl>("GoodsShelfs");
  flyPool = EffectPool(Find("FlyContent/FlyItem"));
  taskView = &InitView<TaskView>("Image_Task");
}

void Panel_Shop::InitRightBar() {
  Bind(kRecordButton, &Panel_Shop::OnClickRecordButton);
  Bind(kEnterPackButton, [] { UI().ShowPanel<Panel_EnterPack>(); });
  Bind("RightBar/Button_Guide", [] { UI().ShowPanel<Panel_Guide>(); });
  Bind("RightBar/Button_AgeHint", [] { UI().ShowPanel<Panel_AgeHint>(); });
}

void Panel_Shop::InitCart() {
  button_Replenishment = &Bind("Cart/Button_Replenishment", &Panel_Shop::OnClickReplenishmentButton);
  // The training step goes on through its callback, which makes a customer who pays in cash and
  // triggers the talk with them. The three steps registered after it use the same button but have
  // no callback.
  Guides().RegisterGuide(GuideIds::kTrainingReplenish, button_Replenishment, button_Replenishment, [] {
    CustomerManager::Instance().CreateGuideCustomer(CustomerPayType::Cash);
    Guides().TriggerGuide(GuideIds::kCashCustomerTalk);
  });
  Guides().RegisterGuide({GuideIds::kReplenish1, GuideIds::kReplenish2, GuideIds::kReplenish3}, button_Replenishment);

  Bind("Cart/Button_CartInfo", [] { Hud().ShowShopCartInfo(); });
  InitView<StaffWidget>("Cart/StaffWidget_Stocking");
}

void Panel_Shop::OnShow() {
  UpdateCart();
  taskView->Show();
  _zoneSwitch->OnShow();
  // The floor opens on the first shelf zone each time, whichever tab was selected when it was
  // hidden.
  SwitchZone(1);
  SetShown(kEnterPackButton, Global::Instance().m_CheckSliderBar);
  Find<ButtonSelect>(kRecordButton).SetSelect(Global::Instance().m_IsRecording);
  UpdateShopState();

  // The events report later changes only, which is why the cart and the shop state are drawn
  // directly above.
  ListenWhileShown(Events::Event_UpdateGameState, &Panel_Shop::UpdateShopState);
  ListenWhileShown(Events::CustomerEnterShop, &Panel_Shop::EnterShopAnim);
  ListenWhileShown(Events::UpdateShelf, &Panel_Shop::UpdateCart);
  ListenWhileShown(Events::CustomerBeSettle, &Panel_Shop::CustomerBeSettle);
}

void Panel_Shop::OnHide(Action callback) {
  UIBasePanel::OnHide(std::move(callback));
  _zoneSwitch->OnHide();
  taskView->Hide();
  // The target is not kept while the panel is hidden; UpdateCart looks for a new one in OnShow.
  _curShelfGood = nullptr;
}

// ---- Zones and customers

void Panel_Shop::SwitchZone(int id) { _zoneSwitch->SetSelect(id); }

void Panel_Shop::OnSwitchZone(int id) {
  // The checkstand is a panel of its own and not a shelf zone, so the shelves stay at the zone
  // they had.
  if (id == ZoneSwitch::kCheckstand) return Hud().OpenCheckstand();
  ctrl->SwitchZone(id);
  goodsShelfView->SwitchZone(id);
  // Comes last because the target is sought in the shelf view, which has to be on the new zone by
  // then.
  UpdateCart();
}

void Panel_Shop::EnterShopAnim() { _npcAnim->PlayEnterAnim(); }

void Panel_Shop::OpenShopAnim() { _npcAnim->PlayOpenAnim(); }

void Panel_Shop::UpdateShopState() {
  // The finger needs both conditions: the game is in the settling state and at least one customer
  // is in the settled list.
  SetShown("GuideFinger", GameManager::Instance().IsBeSettle() && !CustomerManager::Instance().SettledList().empty());
}

// A little cart rolls into the checkstand's tab, which then pulses. One that is already rolling goes on.
void Panel_Shop::CustomerBeSettle() {
  auto& littleCart = Find<AnimLifecycleEvent>("LittleCart");
  // Runs when the cart's animation ends: the tab grows to 1.2 and shrinks back, 0.15 seconds each
  // way.
  littleCart.OverEvent = Guard([this] {
    Node& tab = _zoneSwitch->Tab(ZoneSwitch::kCheckstand);
    Play(Sequence().Append(ScaleTo(tab, kPulseScale, kPulseTime)).Append(ScaleTo(tab, 1, kPulseTime)));
  });
  littleCart.SetActive(true);
}

// ---- Replenishing

void Panel_Shop::UpdateCart() {
  const CartManager& cart = CartManager::Instance();
  // The pair gives three states. Without a unit the button is hidden; with a unit but no cell it
  // is visible but cannot be pressed; with both it can be pressed and shows the good's icon and
  // its count in the cart.
  const auto [unit, cell] = goodsShelfView->GetReplenishmentItem();
  _curShelfGood = cell;

  button_Replenishment->SetActive(unit != nullptr);
  button_Replenishment->SetInteractable(cell != nullptr);
  button_Replenishment->Find<ButtonSelect>("").SetSelect(cell != nullptr);
  if (cell) {
    const int goodId = cell->Data()->GoodId;
    // The good of a target cell has to be in the cart, because its entry is read without a check
    // for null.
    SetText(kReplenishCount, std::to_string(cart.GetGoodData(goodId)->GoodCount));
    Find<Image>(kReplenishIcon).SetSprite(GoodManager::Instance().LoadIcon(goodId));
  }

  const int boxes = cart.GetBoxCount();
  // Two boxes show the first two images and hide the third; beyond three the picture stays the
  // same.
  for (int box = 1; box <= kCartBoxCount; ++box) SetShown(Format("Cart/Image_CartBox{0}", box), boxes >= box);
}

// A tap costs one point of stamina, however many pieces it moves.
void Panel_Shop::OnClickReplenishmentButton() {
  if (StaminaManager::Instance().ConsumeStamina(1)) {
    const int pieces = ShopManager::Instance().GetReplenishmentCount();
    // ReplenishOnePiece changes _curShelfGood through UpdateCart, so the condition has to be read
    // anew for each piece. With five pieces allowed and a target left for just three, the loop
    // ends after the third. Consecutive pieces may also go to different cells.
    for (int i = 0; i < pieces && _curShelfGood; ++i) ReplenishOnePiece();
    // Raised once for the tap, after all its pieces have moved, and not for each piece.
    if (Guides().IsInitialGuide) Raise(Events::event_guide, event_tutor::tutor_restock, true);
  } else {
    Panel_AddMaxStamina::Open();
  }
  // Raised for every tap, including one that lacked the stamina.
  Raise(Events::HighLightClick);
}

void Panel_Shop::ReplenishOnePiece() {
  const GoodsShelfCellItem& target = *_curShelfGood;
  // A copy, so the ids used below stay the same while the shelf and the cart change.
  const GoodsShelfCellData cell = *target.Data();
  // One piece goes onto the shelf and one leaves the cart. The two calls belong together, or goods
  // would appear or vanish. Both come before the events, so that listeners read the finished
  // state.
  ShopManager::Instance().AddGoodToShelf(cell.GoodId, 1, cell.GoodsShelfId, cell.PositionId, cell.GoodsShelfType);
  CartManager::Instance().SubGoodFromCart(cell.GoodId, 1);
  // Pieces placed during the initial guide do not count towards the replenishment task.
  if (!Guides().IsInitialGuide) TaskManager::Instance().AddTask(TaskType::Replenishment, 1);
  CreateFlyItem(target.node(), cell.GoodId);
  Raise(Events::AddGoodToGoodsShelf, cell.GoodsShelfId, cell.PositionId);
  // Comes back to UpdateCart, which picks the next target.
  Raise(Events::UpdateShelf);
}

// The pieces of one tap share one icon.
void Panel_Shop::CreateFlyItem(const Node& target, int goodId) {
  if (_flyCooldown.Running()) return;
  // The timer has nothing to do when it ends; it is used just for its Running state. A second tap
  // within 0.2 seconds therefore moves goods without an icon of its own.
  _flyCooldown = After(kFlyInterval, [] {});

  auto& icon = flyPool.Take<Image>();
  icon.SetSprite(GoodManager::Instance().LoadIcon(goodId));
  icon.SetNativeSize();
  // An icon taken again from the pool ended its last flight at alpha 0.
  icon.SetAlpha(1);
  Node& piece = icon.node();
  // The flight begins at the icon on the replenish button, which lies under another parent, hence
  // the canvas coordinates.
  piece.SetCanvasPosition(Find(kReplenishIcon).CanvasPosition());
  // The end point is worked out once, at the start, so the icon does not follow shelves that
  // scroll meanwhile. It flies for 1 second, then fades for 0.35 and is switched off.
  Play(Sequence()
           .Append(MoveTo(piece, piece.Parent()->ToLocal(target.CanvasPosition()), kFlyTime))
           .Append(FadeTo(icon, 0, kFlyFadeTime))
           .Then([&piece] { piece.SetActive(false); }));
}

// ---- Recording and help

void Panel_Shop::OnClickRecordButton() {
  // A reference, so the flip is stored in Global, where OnShow reads it to restore the button's
  // look.
  bool& recording = Global::Instance().m_IsRecording;
  recording = !recording;
  Find<ButtonSelect>(kRecordButton).SetSelect(recording);
  if (recording) {
    SDKManager::Instance().RecordStart();
  } else {
    SDKManager::Instance().RecordStop();
  }
}

void Panel_Shop::JudgeGuide() {
  // Another call starts the minute over, and a call in a later period cancels an offer still
  // waiting.
  _guideTimer.Stop();
  if (DateManager::Instance().GetPeriods() == 1) _guideTimer = After(kGuideInterval, &Panel_Shop::DelayAmoment);
}

void Panel_Shop::DelayAmoment() {
  // If either panel is open when the time is up, the offer is dropped and not put off.
  if (IsActive(UI().GetPanel<Panel_Guide>()) || IsActive(UI().GetPanel<Panel_SwitchDate>())) return;
  UI().ShowPanel<Panel_Guide>();
}

Panel_Shop& ShopFloor() { return *Weak(UI().GetPanel<Panel_Shop>()); }

}  // namespace market
