// One customer, from the period's plan to the till.
#pragma once

#include "model/config/GoodRows.h"

namespace market {

enum class CustomerState {
  None,  // planned, not yet inside
  InShop,
  BeSettle,  // in the queue
  Settling,  // at the till
};

enum class CustomerPayType { CreditCard, Cash, Phone, Watch, Max };

struct CustomerBuyGood {
  int GoodId = 0;
  double GoodPrice = 0;  // as it stood on the shelf

  const market::Good* Good() const;

  void Fields(Archive& a) { a("GoodId", GoodId)("GoodPrice", GoodPrice); }
};

struct CustomerData {
  static constexpr double kExactPayment = -1;

  int Id = 0;         // the wave, 0 to 3
  int EnterTime = 0;  // seconds into the period
  int SettleTime = 0;
  int IntervalBuy = 0;
  CustomerState State = CustomerState::None;
  CustomerPayType PayType = CustomerPayType::CreditCard;
  int BuyCount = 0;    // purchases to attempt
  int BuyedCount = 0;  // and attempted so far
  double Payment = 0;  // yuan handed over, or kExactPayment
  std::vector<CustomerBuyGood> BuyList;

  double Bill() const;
  // Draws the notes that the customer hands over.
  void CalculatePayment();
  // What somebody who reaches for that note hands over. It is always more than the bill.
  static double PaymentWithNote(double bill, int note);
  // Brings a loaded customer into range.
  void Repair();

  void Fields(Archive& a) {
    a("Id", Id)("EnterTime", EnterTime)("SettleTime", SettleTime)("IntervalBuy", IntervalBuy)("State", State);
    a("PayType", PayType)("BuyCount", BuyCount)("BuyedCount", BuyedCount)("Payment", Payment)("BuyList", BuyList);
  }
};

using CustomerPtr = std::shared_ptr<CustomerData>;

struct CustomerDataACycle {
  int TotalCount = 0;
  int Buyed = 0;
  int Unpurchased = 0;

  void Fields(Archive& a) { a("TotalCount", TotalCount)("Buyed", Buyed)("Unpurchased", Unpurchased); }
};

}  // namespace market
