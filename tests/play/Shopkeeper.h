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
