// Paying cash: the player takes the money, picks the change from the till piece by piece, and confirms.
#pragma once

#include "checkout/PayGame.h"
#include "checkout/ShowCash.h"

namespace market {

class CashPay : public PayGame {
 public:
  CashPay();

  void InitUI() override;

 private:
  struct Route {
    const char* clip;
    Vec2 from, to;
  };

  void Configure(const Attributes& attributes) override { attributes.Read("hides", _hiddenByTill); }
  void OnShow() override;
  void OnHide() override;
  Tween PayAni() override;
  void OnPayAniOver() override;

  void OnClickCashButton();
  void OnClickRevocationButton();
  void SelectCash(int index);
  void UpdateDisplay();
  Cents Picked() const;

  // Fades to black, opens or shuts the till, and fades back.
  Tween FadeTill(bool open);
  void SetTillOpen(bool open);
  void Fly(int index, const Route& route, Action arrived = {});

  std::vector<std::string> _hiddenByTill;
  ShowCash* _showCash = nullptr;
  std::array<EffectPool, kDenominations.size()> _flyItems;
  std::vector<int> _inputList;  // the keys picked, newest last
  std::vector<Job> _flights;
  Job _opening;
};

}  // namespace market
