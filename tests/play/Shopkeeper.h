// Runs the shop period after period. The shop policy decides; everything is then done by taps, with a person's pauses.
// It watches no video and never bargains. Whatever cannot be done throws.
#pragma once

#include "harness/Harness.h"
#include "play/BattleSteps.h"

namespace market {

class Shopkeeper {
 public:
  explicit Shopkeeper(Harness& game) : _game(game) {}

  // From the shop floor of a new period until the doors are open: the rival's call, upgrades, orders and shelves.
  void Prepare();
  // Until the doors have closed and the last customer has paid.
  void KeepShop();
  // Until the next period's shop is on screen.
  BattleSteps::Outcome Settle();

  // Whatever is open, by the ways out that a player would look for: a close button, the steps of the settlement, the
  // rival's call. False if the shop floor is not reached so.
  bool ReturnToFloor();
  // From the shop floor, whatever state the period is in, until the next period's shop is on screen.
  void FinishPeriod();

 private:
  void CollectRewards();
  void BuyUpgrades();
  bool Order();
  void FillShelves();
  bool Place();
  bool Replenish();
  bool Serve();
  void LeaveCheckstand();

  Harness& _game;
};

}  // namespace market
