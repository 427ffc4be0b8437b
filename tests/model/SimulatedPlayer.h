// Plays by the shop policy straight on the rules, taking as long over each thing as a person would and spending the
// same stamina. It watches no video and never bargains.
#pragma once

#include "model/ModelTest.h"
#include "support/ShopPolicy.h"

namespace market {

struct PeriodReport {
  int period = 0;
  int level = 0;
  double seconds = 0;  // from the period card to the next
  double income = 0;
  double money = 0;
  double spare = 0;  // before the period's upgrades, and beyond its stock
  int upgradesBought = 0;
  int goodsUnlocked = 0;
  int goodsWithoutCell = 0;
  double picksServed = 0;  // the share of what customers reached for that was there
  int servedByHand = 0;
  int taps = 0;
  int task = 0;
  int rival = 0;  // 0 without a battle
  double score = 0;
  bool won = false;
};

class SimulatedPlayer : public Owner {
 public:
  // `frame` runs one frame of the given length.
  SimulatedPlayer(FakeScreens& screens, std::function<void(double)> frame, bool upgrades);

  PeriodReport PlayPeriod();

 private:
  void Spend(double seconds);
  void CollectRewards();
  void BuyUpgrades();
  bool Order();
  bool Place();
  bool Replenish();
  bool Serve();
  void Prepare();
  void KeepShop();
  void Settle();

  FakeScreens& _screens;
  std::function<void(double)> _frame;
  bool _upgrades;
  PeriodReport _report;
  int _picksServed = 0;
};

}  // namespace market
