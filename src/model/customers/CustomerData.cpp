/*
 * Totals a customer's basket, draws the payment for it and mends a loaded customer. The payment
 * rests on the bill, so it must be drawn after the last purchase.
 */
#include "model/customers/CustomerData.h"

#include "engine/core/Random.h"
#include "model/config/JsonManager.h"
#include "model/core/Lists.h"
#include "model/core/Repair.h"

namespace market {

constexpr std::array kNotes{5, 10, 20, 50, 100};

const Good* CustomerBuyGood::Good() const { return Tables().GetGood(GoodId); }

double CustomerData::Bill() const { return SumOf(BuyList, &CustomerBuyGood::GoodPrice); }

double CustomerData::PaymentWithNote(double bill, int note) {
  // A bill of 137 gives 150 with a 50 note, as the note covers the 37. A 20 does not, so it goes
  // on top of 130, again 150. A 5 on top of 130 would fall short, so 140 is paid.
  const double hundreds = std::trunc(bill / 100) * 100, rest = std::fmod(bill, 100);
  if (rest < note) return hundreds + note;
  const double tens = std::trunc(rest / 10) * 10;
  return hundreds + tens + (note == 5 && std::fmod(rest, 10) >= 5 ? 10 : note);
}

void CustomerData::CalculatePayment() {
  const double bill = Bill();
  const Cash* bracket = Tables().GetCash(bill);
  // A bill that matches no bracket takes the last row; without any rows the chance of exact
  // payment is 0.
  if (const auto& brackets = Tables().Rows<Cash>(); !bracket && !brackets.empty()) bracket = &brackets.back();
  const bool exact = Random::Value() < (bracket ? bracket->NoChangeWeight : 0);
  Payment = exact ? kExactPayment : PaymentWithNote(bill, Random::Pick(kNotes));
}

void CustomerData::Repair() {
  for (int* count : {&EnterTime, &SettleTime, &IntervalBuy, &BuyCount, &BuyedCount})
    Repair::Count("CustomerData", *count);
  Repair::Member("CustomerData.State", State, CustomerState::Settling);
  Repair::Member("CustomerData.PayType", PayType, CustomerPayType::Watch);
  // The range starts at the exact-payment marker, -1, which Count would turn into 0.
  Repair::Clamp("CustomerData.Payment", Payment, kExactPayment, Repair::kMostCounted);
  std::erase_if(BuyList, [](const auto& item) { return Repair::IsUnknownGood("CustomerData", item.GoodId); });
  for (CustomerBuyGood& item : BuyList) Repair::Count("CustomerBuyGood.GoodPrice", item.GoodPrice);
}

}  // namespace market
