/*
 * Shows one delivery in a row and passes that same delivery to OnSpeedUp when its button is
 * tapped. InitItem must have run before a tap, as it sets the delivery.
 */
#include "shopfloor/hud/PurchaseDeliveryTimerItem.h"

#include "framework/ui/widgets/ProgressBar.h"
#include "model/stock/StockData.h"
#include "shopfloor/hud/Countdown.h"

namespace market {

void PurchaseDeliveryTimerItem::InitUI() {
  Bind("Button_SpeedUp", [this] { Invoke(OnSpeedUp, _delivery); });
}

void PurchaseDeliveryTimerItem::InitItem(DeliveryPtr delivery) {
  _delivery = std::move(delivery);
  const float elapsed = _delivery->CurrentTime, total = _delivery->TotalTime;
  const auto& lines = _delivery->PurchaseList;
  const Good* good = lines.empty() ? nullptr : lines.front().Good();

  // With 30 of 90 seconds gone, the bar stands at a third and reads "1:00"; fractions of a second
  // are cut off.
  Find<ProgressBar>("").SetCurrentState(elapsed / total, CountdownText(static_cast<int>(total - elapsed)));
  SetText("Text_GoodReadyCount", Format("{0}箱", _delivery->TotalBoxCount));
  SetText("Text_GoodName", good ? good->Goods_Name : "");
}

}  // namespace market
