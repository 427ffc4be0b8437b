// Opens the mini-game of a customer's means of payment, holds the bill and judges the answers.
#pragma once

#include <array>

#include "checkout/PayGame.h"
#include "model/customers/CustomerData.h"

namespace market {

class CustomerPay : public UIBase {
 public:
  Action OnCompletePay;  // the first right answer: book the sale
  Action OnFinishPay;    // the payment is over: the customer may leave

  void InitUI() override;
  void ShowPay(CustomerPayType payType, Cents payment, Cents price);
  void HidePay();

 private:
  void JudgePayResult(Cents price, const Action& done);
  void FinishPay();

  std::array<PayGame*, static_cast<size_t>(CustomerPayType::Max)> _games{};  // by pay type
  PayGame* _openGame = nullptr;
  Cents _payValue = 0;
  bool _paySuccess = false;
};

}  // namespace market
