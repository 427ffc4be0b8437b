// The shop floor: shelves, zone tabs, the cart with its replenish button, and the customers walking in.
// It is built once and only parked while the checkstand or the card between two periods takes its place.
#pragma once

#include "framework/pool/EffectPool.h"
#include "framework/ui/UIBasePanel.h"
#include "shopfloor/shelves/GoodsShelfCtrl.h"

namespace market {

class GoodsShelfCellItem;
class GoodsShelfView;
class NpcEnterShopAnim;
class TaskView;
class ZoneSwitch;

class Panel_Shop : public UIBasePanel {
 public:
  GoodsShelfView* goodsShelfView = nullptr;
  GoodsShelfCtrl* ctrl = nullptr;
  TaskView* taskView = nullptr;

  void InitUI() override;
  void OnShow() override;
  void OnHide(Action callback) override;

  // Selects a tab as a tap would, without the sound: 1 to 3 are the shelf zones, 0 is the checkstand.
  void SwitchZone(int id);
  void EnterShopAnim();
  void OpenShopAnim();
  // In the first period, offers the how-to-play panel a minute from now.
  void JudgeGuide();

 private:
  void InitRightBar();
  void InitCart();

  void OnSwitchZone(int id);
  void UpdateCart();
  void UpdateShopState();
  void CustomerBeSettle();
  void DelayAmoment();

  void OnClickReplenishmentButton();
  void OnClickRecordButton();
  void ReplenishOnePiece();
  void CreateFlyItem(const Node& target, int goodId);

  NpcEnterShopAnim* _npcAnim = nullptr;
  ZoneSwitch* _zoneSwitch = nullptr;
  Button* button_Replenishment = nullptr;

  GoodsShelfCellItem* _curShelfGood = nullptr;  // what the replenish button fills next
  EffectPool flyPool;
  Job _flyCooldown, _guideTimer;
};

// The one shop floor. Throws until the shop has been entered.
Panel_Shop& ShopFloor();

}  // namespace market
