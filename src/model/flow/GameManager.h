// Starts the managers below it, enters the game, and moves the shop through the states of each period.
#pragma once

#include "model/core/ModelManager.h"
#include "model/flow/GameHost.h"

namespace market {

enum class GameShopState {
  BeOpen,          // the period is prepared and the doors are still shut
  Opening,         // the clock runs and customers come
  BeSettle,        // the time is up; the queue is still served
  SettleComplete,  // the settlement has been shown
};

class GameManager : public ModelManager<GameManager> {
 public:
  // Starts one manager a frame, then calls back.
  void Init(Action callback);
  // Calls back once the first screens stand.
  void EnterGame(Action callback);
  bool Entered() const { return _entered; }
  // Prepares the current period, or takes up the saved one.
  void InitGameData();

  GameShopState ShopState() const { return Saves().shopState; }
  bool IsBeOpen() const { return ShopState() == GameShopState::BeOpen; }
  bool IsOpening() const { return ShopState() == GameShopState::Opening; }
  bool IsBeSettle() const { return ShopState() == GameShopState::BeSettle; }

  // Saves the state together with every record, so that a kill leaves them in agreement.
  void ChangeShopState(GameShopState state);
  void OpenShop() { ChangeShopState(GameShopState::Opening); }
  void BeSettle() { ChangeShopState(GameShopState::BeSettle); }
  void SettleComplete() { ChangeShopState(GameShopState::SettleComplete); }
  // Closes the period and moves on to the next.
  void OverACycle();
  // Shows the card between two periods.
  void StartNewCycle();

  void StartInitialGuide(Action callback);
  // Swaps the training shop for the real one. Only the first call acts.
  void OverInitialGuide();

  GameHost& Host() const;

  Action OnUpdate;

 private:
  void OnCreate() override { Publish(); }
  void Update() override { Invoke(OnUpdate); }

  Routine StartManagers(Action callback);
  void PreparePeriod();
  void ContinueToPeriod();
  void TriggerPeriodGuides();

  bool _entered = false;
  bool _initialGuideOver = false;
};

}  // namespace market
