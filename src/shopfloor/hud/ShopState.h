// The part of the HUD that carries the day: it opens the shop, shows the clock, the head count, the tips and the
// battle, and closes the shop for the settlement. It goes on listening while it is hidden.
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

class Progress_PK;
struct GameDate;

class ShopState : public UIBase {
 public:
  void InitUI() override;
  void Show();
  void Hide() { SetActive(false); }
  // The checkstand has become the view, or has ceased to be. A long queue brings up the offer to serve it at once.
  void ShowCheckstand(bool show);

 private:
  void SetShopState();
  void OnDateProgress(const GameDate& date);
  void UpdateInShopCustomerCount();
  void ShowOnlineActivity();

  void PutOnTip();
  void ShowPutOnTip();
  void WaveTip();

  void OnClickOpenButton();
  void OnClickSettleButton();
  void ShowBattleResult(bool won);
  void OnClickOneKeySettleButton();
  void SettleEverybody();

  Progress_PK* _battle = nullptr;
  int _oneKeyRestockLevel = 0;
  int _closedPeriod = 0;  // the last one for which the settle button has acted
  bool _isCheckstand = false;
  bool _shelvesBare = false;
  Job _settleHand, _waveTip;
};

}  // namespace market
