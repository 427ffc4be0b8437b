// The list of deliveries on their way. It is also what unloads one into the cart when its time is up or the player
// hurries it, and it goes on doing so while it is hidden.
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

class PurchaseDeliveryTimerItem;
struct DeliveryData;

class PurchaseDelivery : public UIBase {
 public:
  void InitUI() override;

 private:
  void UpdateDeliveryView();
  void OnCompleteDelivery(std::shared_ptr<DeliveryData> delivery);
  void OnClickSpeedUp(std::shared_ptr<DeliveryData> delivery);

  std::vector<PurchaseDeliveryTimerItem*> _rows;
  int _oneBoxTime = 1;
};

}  // namespace market
