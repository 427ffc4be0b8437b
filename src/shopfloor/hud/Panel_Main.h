// The HUD over the shop floor and the checkstand: top bar, the day's state, deliveries, navigation and short effects.
#pragma once

#include "shopfloor/hud/NavMenu.h"

namespace market {

class PurchaseDelivery;
class ShopState;
class TopBar;
struct GoodsShelfCellData;

class Panel_Main : public UIBasePanel {
 public:
  void InitUI() override;
  void OnShow() override;
  void OnHide(Action callback) override;

  // ---- Navigation

  // A navigation bar has opened a screen of that kind, or closed the open one.
  void SwitchPanel(NavType type, bool open);
  // Panels stack in the order in which they were made; one that the HUD frames is moved beneath it.
  void StayAbove(UIBasePanel& panel);
  void CloseCurPanel();
  // The picker of a good for that cell.
  void ShowShopCart(std::shared_ptr<GoodsShelfCellData> shelfGood);
  void ShowShopCartInfo();
  // The old warehouse has no cart of its own any more.
  void ShowWarehouseCart() {}
  // The deliveries show while no navigation screen is open.
  void SetDelivaryState();

  // ---- Shop floor and checkstand

  void OpenCheckstand();
  void CloseCheckstand();
  // Leaves the bare shop floor behind the settlement.
  void SettleCloseOthers();

  // ---- Effects

  // The truck leaves with a paid order; the shop takes no taps until the deliveries have slid in behind it.
  void ShowSettleAnim();
  void ShowGoodDeliveryAnim();
  void PlayTaskGetAni();
  void PlayCoinGet();
  void PlayTiliGet();

 private:
  void UpdateData();
  void CompletePay(bool self, bool isCheckstand);
  void ShowCheckstand(bool show);
  void SlideDeliveriesIn();
  void PlayEffect(std::string_view path, Action over = {});

  TopBar* _topBar = nullptr;
  NavMenu* _navMenu = nullptr;
  PurchaseDelivery* _delivery = nullptr;
  ShopState* _shopState = nullptr;
  std::vector<std::string> _coinSounds;
};

// The one HUD. Throws until the shop has been entered.
Panel_Main& Hud();

}  // namespace market
