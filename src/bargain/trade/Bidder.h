// The calculator on which the player types a counter-offer.
#pragma once

#include <optional>

#include "bargain/BargainView.h"

namespace market {

class Bidder : public BargainView {
 public:
  // Gets the price, or nothing when the player thought better of it.
  using CloseCallback = std::function<void(std::optional<double> price)>;

  void InitUI() override;
  void ShowBidder(std::string_view customerName, double customerPrice, CloseCallback closed);

 private:
  void Type(char key);
  void UpdateDisplay();
  // Says why, if the price will not do.
  bool JudgePrice(double price);
  void Close(std::optional<double> price);

  CloseCallback _closed;
  std::string _input;
  double _customerPrice = 0;
  Job _shake;
};

}  // namespace market
