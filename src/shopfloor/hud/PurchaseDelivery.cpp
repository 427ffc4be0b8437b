#include "shopfloor/hud/PurchaseDelivery.h"

#include "model/config/JsonManager.h"
#include "model/player/StaminaManager.h"
#include "model/stock/CartManager.h"
#include "panels/rewards/Panel_AddMaxStamina.h"
#include "shopfloor/hud/Panel_Main.h"
#include "shopfloor/hud/PurchaseDeliveryTimerItem.h"
#include "tutorial/GuideManager.h"

namespace market {

namespace {

constexpr int kStaminaPerBoxTime = 2;
// The steps that point at the first row and end when its delivery arrives.
constexpr std::array kSpeedUpSteps{GuideIds::kSpeedUp, GuideIds::kFrozenSpeedUp};

bool IsGuided() { return std::ranges::count(kSpeedUpSteps, Guides().CurrentGuidingId) > 0; }

}  // namespace

void PurchaseDelivery::InitUI() {
  for (Node* child : node().Children()) {
    auto& row = ViewOn<PurchaseDeliveryTimerItem>(*child);
    row.OnSpeedUp = Guard(&PurchaseDelivery::OnClickSpeedUp);
    _rows.push_back(&row);
  }
  Node& first = _rows.front()->node();
  for (const int step : kSpeedUpSteps) Guides().RegisterGuide(step, first, first.Find("Button_SpeedUp"));
  _oneBoxTime = std::max(Tables().GetCommonInt("OneBoxDeliveryTime"), 1);

  UpdateDeliveryView();
  Listen(Events::UpdateDeliveryData, &PurchaseDelivery::UpdateDeliveryView);
  Listen(Events::CompleteDeliveryData, &PurchaseDelivery::OnCompleteDelivery);
}

void PurchaseDelivery::UpdateDeliveryView() {
  const std::vector<DeliveryPtr>& deliveries = CartManager::Instance().Data().DeliveryList;
  for (size_t i = 0; i < _rows.size(); ++i) {
    _rows[i]->SetActive(i < deliveries.size());
    if (i < deliveries.size()) _rows[i]->InitItem(deliveries[i]);
  }
}

void PurchaseDelivery::OnCompleteDelivery(DeliveryPtr delivery) {
  // It may have come by itself while the player watched a video to hurry it.
  CartManager& cart = CartManager::Instance();
  if (std::ranges::count(cart.Data().DeliveryList, delivery) == 0) return;

  cart.FinishDelivery(delivery);
  UpdateDeliveryView();
  if (IsGuided()) Raise(Events::HighLightClick);
  node().GetAbove<Panel_Main>()->ShowGoodDeliveryAnim();
  ShowTip("商品派送成功，已放入推车！");
}

void PurchaseDelivery::OnClickSpeedUp(DeliveryPtr delivery) {
  const float left = std::max(delivery->TotalTime - delivery->CurrentTime, 0.0f);
  const int cost = kStaminaPerBoxTime * static_cast<int>(std::ceil(left / _oneBoxTime));
  // The tutorial's hurry goes through regardless: a dialog beneath its overlay would cover the lessons that follow.
  if (StaminaManager::Instance().ConsumeStamina(cost) || IsGuided()) return OnCompleteDelivery(delivery);
  Panel_AddMaxStamina::Open(Guard([this, delivery] { OnCompleteDelivery(delivery); }));
}

}  // namespace market
