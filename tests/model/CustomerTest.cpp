/*
 * Follows customers from the plan of a period, through entering and buying, to the queue and the
 * bill. Plans are checked statistically or by exact share. One hand-made customer is driven second
 * by second through OnDateProgress, and queues for payment tests are filled directly. Each test
 * begins with a game launched on the small tables, whose seed is fixed, so random choices repeat.
 */
#include <set>

#include "model/ModelTest.h"

namespace market {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CustomerTest = SmallGameTest;

TEST_F(CustomerTest, EachWaveEntersAndPaysInsideItsOwnWindows) {
  Customers().SetCustomerData(180, 5000, 3);
  std::array<std::set<int>, 4> enter, settle;
  std::array<int, 4> payTypes{};
  for (const CustomerPtr& customer : Customers().InShopList()) {
    enter.at(customer->Id).insert(customer->EnterTime);
    settle.at(customer->Id).insert(customer->SettleTime);
    ++payTypes.at(static_cast<int>(customer->PayType));
    // The stay is divided by the 3 goods and rounded up: entering at 5 and settling at 12 gives (7
    // + 2) / 3 = 3.
    ASSERT_EQ(customer->IntervalBuy, (customer->SettleTime - customer->EnterTime + 2) / 3);
  }
  // Each row holds the first and last entry, then the first and last settling time of a wave. With
  // 5000 customers the ends of each window do occur.
  const std::array<int, 4> windows[] = {{0, 5, 12, 18}, {18, 34, 55, 72}, {72, 77, 84, 90}, {90, 117, 153, 179}};
  for (int wave = 0; wave < 4; ++wave) {
    EXPECT_EQ((std::array{*enter[wave].begin(), *enter[wave].rbegin(), *settle[wave].begin(), *settle[wave].rbegin()}),
              windows[wave]);
  }
  EXPECT_NEAR(payTypes[0], 1250, 120);
  EXPECT_EQ(payTypes[0] + payTypes[2], 5000) << "the other two have no weight";
}

TEST_F(CustomerTest, CustomersAreSharedAmongTheWaves) {
  // The rows fit shares of 10, 30, 10 and 50 percent, rounded down, with the rest handed out one
  // each from the first wave on. For 13 that is 1, 3, 1, 6 and a rest of 2, hence 2, 4, 1, 6.
  const std::pair<int, std::array<int, 4>> cases[] = {
      {1, {1, 0, 0, 0}}, {10, {1, 3, 1, 5}}, {13, {2, 4, 1, 6}}, {20, {2, 6, 2, 10}}};
  for (const auto& [count, expected] : cases) {
    Customers().SetCustomerData(180, count, 3);
    std::array<int, 4> waves{};
    for (const CustomerPtr& customer : Customers().InShopList()) ++waves.at(customer->Id);
    EXPECT_EQ(waves, expected);
  }
}

TEST_F(CustomerTest, ACustomerEntersBuysAtIntervalsAndJoinsTheQueue) {
  Stock(10101, 10, 1, 0);
  Stock(10102, 10, 1, 1);
  const auto customer = std::make_shared<CustomerData>(
      CustomerData{.EnterTime = 20, .SettleTime = 57, .IntervalBuy = 13, .BuyCount = 3, .BuyList = {}});
  Customers().InShopList() = {customer};
  Hear(Events::WaveTip, Events::CustomerEnterShop, Events::UpdateShelf, Events::CustomerBeSettle,
       Events::UpdateCustomerCount);
  Texts timeline;
  for (int call = 0; call <= 360; ++call) {
    // Each second is reported twice, and an event must not be raised again for the repeat.
    Customers().OnDateProgress({.TotalTime = 180, .CurrentTime = call / 2});
    for (const std::string& event : TakeEvents()) timeline.push_back(Format("{0} {1}", call / 2, event));
    ASSERT_EQ(Customers().CountOfInShop(), call / 2 > 20 && call / 2 < 57);
  }
  EXPECT_THAT(timeline, ElementsAre("15 WaveTip", "21 CustomerEnterShop", "33 UpdateShelf", "46 UpdateShelf",
                                    "57 CustomerBeSettle", "57 UpdateCustomerCount", "87 WaveTip"));
  EXPECT_THAT(Customers().SettledList(), ElementsAre(customer));
  EXPECT_EQ(customer->BuyList.size(), 2u);
  EXPECT_EQ(Customers().DataACycle().Buyed, 1);
}

TEST_F(CustomerTest, EverybodyLeavesAnEmptyShopWithoutQueueing) {
  RunOpeningHours();
  EXPECT_THAT(Customers().SettledList(), IsEmpty());
  EXPECT_EQ(ToJson(Customers().DataACycle()), R"({"TotalCount":10,"Buyed":0,"Unpurchased":10})");
}

TEST_F(CustomerTest, CashIsExactOrMoreThanTheBill) {
  // A bill that is a multiple of the note still gets one note more: 35 with 5 gives 40. The result
  // need not be a multiple itself, as 37.2 with 20 gives 50.
  const std::tuple<double, int, double> cases[] = {{37.2, 5, 40},  {37.2, 10, 40},   {37.2, 20, 50},
                                                   {37.2, 50, 50}, {37.2, 100, 100}, {32, 5, 35},
                                                   {35, 5, 40},    {100, 5, 105},    {274, 50, 320}};
  for (const auto& [bill, note, payment] : cases)
    EXPECT_EQ(CustomerData::PaymentWithNote(bill, note), payment) << bill << " " << note;

  const std::pair<double, bool> brackets[] = {{10, false}, {10.01, true}, {5000, true}};
  for (const auto& [bill, exact] : brackets) {
    const CustomerPtr customer = Queue({bill});
    customer->CalculatePayment();
    EXPECT_EQ(customer->Payment == CustomerData::kExactPayment, exact) << bill;
  }
}

TEST_F(CustomerTest, TheOneKeySettleBooksTheWholeQueue) {
  // One customer is already being served and the other still waits; both are booked. Money goes
  // from 100 to 107, with one experience point and one checkout each.
  Queue({1, 2})->State = CustomerState::Settling;
  Queue({4});
  Customers().CompleteAllCustomerSettle();
  EXPECT_THAT(Customers().SettledList(), IsEmpty());
  EXPECT_EQ(Player().Data().Money, 107);
  EXPECT_EQ(Player().Data().Exp, 2);
  EXPECT_EQ(Tasks().GetTask(TaskType::Checkout).Process, 2);
}

}  // namespace

}  // namespace market
