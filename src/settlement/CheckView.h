// The statement of the period. Its lines are printed one by one; after a level-up, the news of that comes first and
// waits to be acknowledged.
#pragma once

#include "platform/ByteReport.h"
#include "settlement/Panel_GameSettle.h"

namespace market {

class LevelUpView;

class CheckView : public SettleView {
 public:
  void InitUI() override;
  void Show();

 private:
  void ShowCustomers();
  // Answers the profit.
  double ShowAccounts();
  void ShowProfit(double profit);
  void OfferBonus(double profit);
  void Offer(std::string_view label, float amount, RewardVideoType type);

  Tween RevealCustomers();
  Tween RevealAccounts();
  void OpenLevelUp();
  void Expand(bool levelUp);
  void ShowStatement();

  LevelUpView* _levelUp = nullptr;
  Node* _border = nullptr;
  Node* _bonus = nullptr;
  std::optional<Tween> _accounts;  // until it is played
};

}  // namespace market
