/*
 * Draws a period's customers in waves, moves them through the shop as the clock progresses, and
 * books their bills when they are served. SetCustomerData fills the in-shop list, and each
 * progress call lets customers enter, buy or leave. Those who leave with goods get their payment
 * drawn and join the queue, from which they are served singly or all at once. Both lists and the
 * period's tally live in the shared save data, so other code that reaches it sees the same
 * customers.
 */
#include "model/customers/CustomerManager.h"

#include "framework/events/EventManager.h"
#include "model/core/Lists.h"
#include "model/core/Saving.h"
#include "model/core/WeightedDraw.h"
#include "model/flow/DateManager.h"
#include "model/goals/PKManager.h"
#include "model/goals/TaskManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/shop/ShopManager.h"

namespace market {

namespace {

constexpr int kWaveCount = 4;
// Each wave's share of the period, and the share of the customers who have come by its end.
constexpr std::array<float, kWaveCount> kWaveSpan{0.1f, 0.3f, 0.1f, 0.5f}, kArrivedBy{0.1f, 0.4f, 0.5f, 1};
// Within a wave, customers enter up to the first share and pay from the second.
constexpr float kEnterOverRate = 0.3f, kSettleStartRate = 0.7f;
// Seconds between the announcement and the start of its wave.
constexpr int kWaveTipLead = 3;
// Added to the price of the guide customer's good, so that there is change to give.
constexpr float kGuideOverpayment = 1.1f;

// Seconds of the period, both ends included.
struct Window {
  int min, max;

  // The upper bound of Range is exclusive, hence the 1.
  int Draw() const { return Random::Range(min, max + 1); }
};

struct Wave {
  Window enter, settle;
};

// Each wave begins where the one before stops settling, so truncated fractions leave no gaps. With
// 180 seconds the first wave spans 18: customers enter in seconds 0 to 5 and settle in 12 to 18,
// and the second wave begins at 18.
std::array<Wave, kWaveCount> PlanWaves(int totalTime) {
  std::array<Wave, kWaveCount> waves;
  for (int i = 0, begin = 0; i < kWaveCount; ++i) {
    const float span = static_cast<float>(totalTime) * kWaveSpan[i];
    const auto at = [&](float share) { return begin + static_cast<int>(span * share); };
    waves[i] = {.enter = {begin, at(kEnterOverRate)}, .settle = {at(kSettleStartRate), at(1)}};
    begin = waves[i].settle.max;
  }
  // Keeps the latest planned departure inside the period: 179 instead of 180 when it lasts 180
  // seconds.
  waves.back().settle.max = std::min(waves.back().settle.max, totalTime - 1);
  return waves;
}

// With 20 customers the limits are 2, 8, 10 and 20, so index 1 is in wave 0, index 2 in wave 1 and
// index 10 in wave 3. The index must be below the count: the last share of 1 then ends the loop
// inside the array.
int WaveOf(int index, int customerCount) {
  int wave = 0;
  while (static_cast<float>(customerCount) * kArrivedBy[wave] <= static_cast<float>(index)) ++wave;
  return wave;
}

std::vector<CustomerPtr> LoadCustomers(std::string_view key) {
  auto customers = LoadListOrEmpty<CustomerPtr>(key);
  for (const CustomerPtr& customer : customers) customer->Repair();
  return customers;
}

}  // namespace

void CustomerManager::Init() {
  Publish();
  LoadData();
  DateManager::Instance().AddProgressAct(*this, &CustomerManager::OnDateProgress);
  _payWeights = Tables().GetCommonInts("CustomerPayWay");
  // Leaves one weight per pay type. Missing ones become 0 and are never drawn; surplus ones are
  // cut, so no drawn index can reach Max.
  _payWeights.resize(static_cast<int>(CustomerPayType::Max));
}

void CustomerManager::LoadData() {
  InShopList() = LoadCustomers(PrefKeys::CustomersInShopDataKey);
  SettledList() = LoadCustomers(PrefKeys::CustomersSettledDataKey);
  // Repair may have emptied a basket by dropping unknown goods, and Leave never queues a customer
  // without any.
  std::erase_if(SettledList(), [](const CustomerPtr& customer) { return customer->BuyList.empty(); });
  for (const CustomerPtr& customer : SettledList()) {
    // Nobody stands at the till after a relaunch, and the cashiers would pass such a customer over for ever.
    if (customer->State == CustomerState::Settling) customer->State = CustomerState::BeSettle;
    // No change could be right for too little money.
    if (customer->Payment < customer->Bill()) customer->Payment = CustomerData::kExactPayment;
  }
  Saves().dataACycle = LoadOrNew<CustomerDataACycle>(PrefKeys::CustomersDataACycleKey);
  JoinAutosave();
}

void CustomerManager::SaveData() {
  SaveList(PrefKeys::CustomersInShopDataKey, InShopList());
  SaveList(PrefKeys::CustomersSettledDataKey, SettledList());
  SaveAndFlush(PrefKeys::CustomersDataACycleKey, DataACycle());
}

void CustomerManager::SetCustomerData(int totalTime, int customerCount, int buyCount) {
  DataACycle() = {.TotalCount = customerCount};
  const auto waves = PlanWaves(totalTime);
  InShopList().clear();
  for (int i = 0; i < customerCount; ++i) {
    CustomerData& customer = *InShopList().emplace_back(std::make_shared<CustomerData>());
    customer.Id = WaveOf(i, customerCount);
    customer.EnterTime = waves[customer.Id].enter.Draw();
    customer.SettleTime = waves[customer.Id].settle.Draw();
    customer.BuyCount = buyCount;
    const auto stay = static_cast<float>(customer.SettleTime - customer.EnterTime);
    // Rounded up to whole seconds: a stay of 12 with 5 purchases gives 3. A stay of 0 gives 0, for
    // which Advance has a case of its own; the max avoids dividing by 0 purchases.
    customer.IntervalBuy = static_cast<int>(std::ceil(stay / static_cast<float>(std::max(buyCount, 1))));
    customer.PayType = GetPayType();
  }
}

CustomerPayType CustomerManager::GetPayType() const {
  const int* weight = DrawByWeight(_payWeights, std::identity());
  // The entry's offset in the weights is the enum value. With no positive weight nothing is drawn,
  // and the credit card stands in.
  return weight ? static_cast<CustomerPayType>(weight - _payWeights.data()) : CustomerPayType::CreditCard;
}

void CustomerManager::OnDateProgress(const GameDate& date) {
  // Counted afresh on each call: Advance adds everyone it finds inside, and Leave takes off those
  // who go.
  _countOfInShop = 0;
  AnnounceWave(date);
  // Leave erases from the in-shop list, so the loop runs over a copy, which also keeps each
  // customer alive until it is done.
  const std::vector<CustomerPtr> lastFirst(InShopList().rbegin(), InShopList().rend());
  for (const CustomerPtr& customer : lastFirst) Advance(customer, date);
}

// Only the two big waves are announced.
void CustomerManager::AnnounceWave(const GameDate& date) {
  // For 180 seconds the tips fall at 15 and 87. Several progress calls can arrive within one
  // second, so the last announced second is remembered to raise the event once.
  for (const float start : {0.1f, 0.5f}) {
    const int second = static_cast<int>(static_cast<float>(date.TotalTime) * start) - kWaveTipLead;
    if (date.CurrentTime == second && std::exchange(_lastRecordTime, second) != second) Raise(Events::WaveTip);
  }
}

// One call can take a customer through several steps, since a newcomer goes straight on to the
// purchase and departure checks.
void CustomerManager::Advance(const CustomerPtr& customer, const GameDate& date) {
  const int now = date.CurrentTime;
  if (customer->State == CustomerState::None && customer->EnterTime < now) {
    customer->State = CustomerState::InShop;
    Raise(Events::CustomerEnterShop);
  }
  if (customer->State != CustomerState::InShop) return;
  ++_countOfInShop;

  // Purchases that should have been attempted by now: entering at 5 with an interval of 4 makes 2
  // due at 14. At most one is made per call, so a backlog clears over later calls.
  const int due = customer->IntervalBuy == 0 ? 0 : (now - customer->EnterTime) / customer->IntervalBuy;
  if (customer->BuyedCount < std::min(due, customer->BuyCount)) {
    if (const auto good = ShopManager::Instance().BuyGood()) customer->BuyList.push_back(*good);
    // Counts the attempt even when the shop had nothing to sell, so an empty shelf uses up
    // purchases.
    ++customer->BuyedCount;
    Raise(Events::UpdateShelf);
  }
  // Capping at the period's length makes the final progress call send out everybody still inside.
  if (now >= std::min(customer->SettleTime, date.TotalTime)) Leave(customer);
}

void CustomerManager::Leave(const CustomerPtr& customer) {
  if (customer->BuyList.empty()) {
    ++DataACycle().Unpurchased;
  } else {
    customer->State = CustomerState::BeSettle;
    ++DataACycle().Buyed;
    customer->CalculatePayment();
    SettledList().push_back(customer);
    AnnounceQueue();
  }
  std::erase(InShopList(), customer);
  --_countOfInShop;
  PKManager::Instance().EnemyAdd(1);
}

void CustomerManager::AnnounceQueue() {
  Raise(Events::CustomerBeSettle);
  Raise(Events::UpdateCustomerCount);
}

void CustomerManager::BookSale(double amount, int customers) {
  PKManager::Instance().PlayerAdd(amount);
  PlayerDataManager::Instance().AddMoney(amount);
  PlayerDataManager::Instance().AddExp(customers);
  TaskManager::Instance().AddTask(TaskType::Checkout, customers);
}

bool CustomerManager::CompleteACustomerSettle() {
  const auto waiting = std::find_if(SettledList().rbegin(), SettledList().rend(), [](const CustomerPtr& customer) {
    return customer->State != CustomerState::Settling;
  });
  if (waiting == SettledList().rend()) return false;
  // The bill is read first because the removal invalidates the iterator. It is the bill that gets
  // booked, not the payment, which may include change.
  const double bill = (*waiting)->Bill();
  RemoveSettle(*waiting);
  BookSale(bill);
  Raise(Events::Event_UpdatePlayerData);
  Raise(Events::UpdateCustomerCount);
  Raise(Events::Event_UpdateGameState);
  return true;
}

void CustomerManager::CompleteAllCustomerSettle() {
  // Empties the queue before booking and, unlike the single service, includes a customer at the
  // till.
  const auto queue = std::exchange(SettledList(), {});
  BookSale(SumOf(queue, &CustomerData::Bill), static_cast<int>(queue.size()));
}

void CustomerManager::CreateGuideCustomer(CustomerPayType payType) {
  const CustomerBuyGood good = ShopManager::Instance().GuideBuyGood();
  // Goes straight into the queue, past the plan and the period's tally. The state stays None,
  // which CompleteACustomerSettle accepts as waiting.
  SettledList().push_back(std::make_shared<CustomerData>(CustomerData{.PayType = payType,
                                                                      .BuyCount = 1,
                                                                      .BuyedCount = 1,
                                                                      .Payment = good.GoodPrice + kGuideOverpayment,
                                                                      .BuyList = {good}}));
  Raise(Events::UpdateShelf);
  AnnounceQueue();
}

REGISTER_COMPONENT(CustomerManager);

}  // namespace market
