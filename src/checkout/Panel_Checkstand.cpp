/*
 * Serves the queue one customer at a time. CustomeSettle takes the front customer, the goods are
 * laid out, taps add up the bill, and the last good opens the payment. A right answer books the
 * sale at once, but the counter stays taken until the pay animation ends and FinishPayAni calls
 * the next customer. A null _customer means the counter is free; the count and total belong to
 * that customer and are reset with it. Sums are kept in cents and turned back into yuan for the
 * booking.
 */
#include "checkout/Panel_Checkstand.h"

#include "checkout/CustomerBuyGoodItem.h"
#include "checkout/CustomerFigures.h"
#include "checkout/CustomerPay.h"
#include "engine/motion/Animator.h"
#include "engine/text/Text.h"
#include "framework/ui/UIManager.h"
#include "model/customers/CustomerManager.h"
#include "shopfloor/floor/Panel_Shop.h"
#include "shopfloor/floor/StaffWidget.h"
#include "shopfloor/hud/Panel_Main.h"
#include "tutorial/GuideManager.h"

namespace market {
namespace {

constexpr Cents kTutorialBill = 683;
// A shorter row keeps the spacing of this many goods.
constexpr int kRoomyRow = 4;

std::vector<CustomerPtr>& Queue() { return CustomerManager::Instance().SettledList(); }

// Up to six goods put at most three in front; beyond that the front gets half, rounded down. So 5
// goods split into 3 and 2, and 9 into 4 and 5.
int FrontRowCount(int goods) { return goods > 6 ? goods / 2 : std::min(goods, 3); }

void CloseCheckstand() { Hud().CloseCheckstand(); }

}  // namespace

REGISTER_PANEL(Panel_Checkstand);

void Panel_Checkstand::InitUI() {
  _closeButton = &Bind("Content/Button_CheckstandClose", &Panel_Checkstand::OnClickCheckstandCloseButton);
  Guides().RegisterGuide({GuideIds::kLeaveCheckstand}, _closeButton);

  _cashiers = &InitView<StaffWidget>("Content/StaffWidget_Cashier");
  _figures = &InitView<CustomerFigures>("Content/Customers");
  _customerPay = &InitView<CustomerPay>("Content/CustomerPay");
  _customerPay->OnCompletePay = Guard(&Panel_Checkstand::CompletePay);
  _customerPay->OnFinishPay = Guard(&Panel_Checkstand::FinishPayAni);
  _goods = EffectPool(Find("Content/Counter/BuyGoodItem"));
  _scanEffects = EffectPool(Find("Content/Counter/Effects/Scan"));
}

void Panel_Checkstand::OnShow() {
  ClearCounter();
  CustomeSettle();
  Guides().TriggerGuide(GuideIds::kScanTalk);
  _delayGuide = After(0.1f, [] { Guides().TriggerGuide(GuideIds::kCashScan); });
  // The model has booked everybody by then, the customer at the counter included.
  ListenWhileShown(Events::OneKeySettle, &Panel_Checkstand::ClearCounter);
  ListenWhileShown(Events::UpdateCustomerCount, &Panel_Checkstand::CustomeSettle);
}

void Panel_Checkstand::OnHide(Action callback) {
  UIBasePanel::OnHide(std::move(callback));
  _delayGuide.Stop();
  ClearCounter();
}

void Panel_Checkstand::OnClickCheckstandCloseButton() {
  CloseCheckstand();
  Raise(Events::HighLightClick);
}

void Panel_Checkstand::OnSwitchZone(int id) {
  CloseCheckstand();
  ShopFloor().SwitchZone(id);
}

// ---- Serving

void Panel_Checkstand::CustomeSettle() {
  // _customer stays set through the pay animation, so a count event in that time does not call the
  // next customer early.
  if (IsShown() && !_customer && !Queue().empty()) {
    _customer = Queue().front();
    _customer->State = CustomerState::Settling;
    // In the tutorial the goods are laid out at once, so they are registered with the guide before
    // OnShow triggers its scan steps.
    if (Guides().IsInitialGuide) {
      _figures->Stand();
      UpdateCustomer();
    } else {
      _figures->Appear([this] { UpdateCustomer(); });
    }
  }
  UpdateDisplay();
}

void Panel_Checkstand::UpdateCustomer() {
  const int goods = static_cast<int>(_customer->BuyList.size());
  const int front = FrontRowCount(goods);
  LayOutRow("Content/Counter/BeSettledList1", 0, front, true);
  LayOutRow("Content/Counter/BeSettledList2", front, goods - front, false);
}

// Placed once, not by a layout: a good must stay under the finger while its neighbours leave.
void Panel_Checkstand::LayOutRow(std::string_view path, int first, int count, bool guided) {
  Node& row = Find(path);
  const float spacing = row.Size().x / static_cast<float>(std::max(count, kRoomyRow));
  for (int i = 0; i < count; ++i) {
    auto& item = ViewOn<CustomerBuyGoodItem>(_goods.TakeNode());
    item.InitItem(row, _customer->BuyList[first + i]);
    // Centres the row on x = 0. Three goods in a row 800 wide have a spacing of 800 / 4 = 200 and
    // stand at -200, 0 and 200.
    item.node().SetPosition({spacing * static_cast<float>(2 * i + 1 - count) / 2, 0});
    item.OnClickItem = Guard(&Panel_Checkstand::OnClickItem);
    if (guided) Guides().RegisterGuide({GuideIds::kCardScan, GuideIds::kCashScan}, item);
  }
}

void Panel_Checkstand::OnClickItem(CustomerBuyGoodItem& item, const CustomerBuyGood& data) {
  // Each price is rounded before it is added, so the total always equals the sum of the prices
  // shown at the scans.
  const Cents price = ToCents(data.GoodPrice);
  ++_totalCountOfCustomer;
  _totalPriceOfCustomer += price;
  UpdateDisplay();
  // Comes before SlideAway, so that the effect appears where the good was tapped.
  ShowScan(item.node(), price);
  item.SlideAway(Find("Content/Counter/AlreadySettledList"));
  if (_totalCountOfCustomer == std::ssize(_customer->BuyList)) OpenPayment();
  Raise(Events::HighLightClick);
}

// Raising the payment to the bill keeps the change from going negative: 682 cents against a total
// of 683 counts as 683. The cashiers hidden for cash return in ResetTill.
void Panel_Checkstand::OpenPayment() {
  if (_customer->PayType == CustomerPayType::Cash) _cashiers->Hide();
  // Whoever pays exactly, or is a cent short after the rounding, hands over the bill.
  const Cents payment = std::max(ToCents(_customer->Payment), _totalPriceOfCustomer);
  _customerPay->ShowPay(_customer->PayType, payment, _totalPriceOfCustomer);
}

void Panel_Checkstand::CompletePay() {
  // Locked until ResetTill, so the player cannot close the checkstand with this button while the
  // payment plays out.
  _closeButton->SetInteractable(false);
  CustomerManager::Instance().BookSale(ToYuan(_totalPriceOfCustomer));
  // The paid customer must be out of the queue before FinishPayAni, whose CustomeSettle would
  // otherwise take the same one again.
  CustomerManager::Instance().RemoveSettle(_customer);
  Raise(Events::Event_UpdateGameState);
  Raise(Events::Event_CompletePay, true, true);
  if (Guides().IsInitialGuide && _totalPriceOfCustomer == kTutorialBill) {
    const bool card = _customer->PayType == CustomerPayType::CreditCard;
    Raise(Events::event_guide, card ? event_tutor::tutor_pay : event_tutor::tutor_change, true);
  }
}

// The order matters: Leave moves the current figure to the back before another is chosen, and
// ResetTill frees the counter, without which CustomeSettle would take nobody.
void Panel_Checkstand::FinishPayAni() {
  _figures->Leave();
  ResetTill();
  CustomeSettle();
}

void Panel_Checkstand::ClearCounter() {
  // First, because a pay animation that is cut short still reports its end.
  _customerPay->HidePay();
  // If HidePay ran FinishPayAni, this may already be the next customer, who is sent back to
  // waiting as well.
  if (_customer) _customer->State = CustomerState::BeSettle;
  // An arrival leads to UpdateCustomer, which reads _customer, so pending ones are dropped before
  // ResetTill makes it null.
  _figures->Clear();
  _goods.ReleaseAll();
  ResetTill();
  UpdateDisplay();
}

void Panel_Checkstand::ResetTill() {
  _customer = nullptr;
  _totalCountOfCustomer = 0;
  _totalPriceOfCustomer = 0;
  _closeButton->SetInteractable(true);
  _cashiers->Show();
}

// ---- Showing

void Panel_Checkstand::ShowScan(const Node& item, Cents price) {
  auto& effect = _scanEffects.Take<AnimLifecycleEvent>();
  effect.node().SetCanvasPosition(item.CanvasPosition());
  effect.Find<Text>("Text_Price").SetText("+" + CentsText(price));
  effect.Play("Scan");
  Find<Animator>("Content/Counter/Belt").PlayState("Roll");
  // The running punch is brought to its end first, so quick taps do not build on a half-scaled
  // text.
  _pricePunch.Finish();
  _pricePunch = Play(Punch(Find("Content/Display/Text_TotalPrice"), 0.1f, 0.2f));
}

void Panel_Checkstand::UpdateDisplay() {
  SetText("Content/Display/Text_TotalCount", Format("{0}件", _totalCountOfCustomer));
  SetText("Content/Display/Text_TotalPrice", YuanText(_totalPriceOfCustomer));
  SetText("Content/Display/Text_CustomerCount", Format("当前排队{0}人", Queue().size()));
  // The customer at the counter is in the queue until the sale is booked, so the count subtracts 1
  // before that and 0 afterwards or when nobody is served.
  _figures->ShowQueue(static_cast<int>(std::ssize(Queue()) - std::count(Queue().begin(), Queue().end(), _customer)));
}

}  // namespace market
