// The figures that may come to the stall, each under the number that follows the "_" in its name.
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

class AnimLifecycleEvent;

class SaltFishCustomer : public UIBase {
 public:
  struct Customer {
    int id;
    AnimLifecycleEvent* figure;
  };

  void InitUI() override;

  Customer RandomCustomer() const;
  // Nothing, and an error in the log, for an unknown number.
  AnimLifecycleEvent* GetCustomer(int id) const;

 private:
  std::vector<Customer> _customers;
};

}  // namespace market
