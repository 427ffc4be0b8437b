// One delivery on its way: what it brings, how long it will take, and the button that hurries it.
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

struct DeliveryData;

class PurchaseDeliveryTimerItem : public UIBase {
 public:
  void InitUI() override;
  void InitItem(std::shared_ptr<DeliveryData> delivery);

  std::function<void(std::shared_ptr<DeliveryData>)> OnSpeedUp;

 private:
  std::shared_ptr<DeliveryData> _delivery;
};

}  // namespace market
