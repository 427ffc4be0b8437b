// The haggling itself: the customer and the player name prices in turn until one gives in or the player gives up.
#pragma once

#include "bargain/BargainView.h"

namespace market {

class AnimLifecycleEvent;
class Bidder;
class Panel_SaltedFish;
class SaltFishGetBuyCount;
class TradingSuccess;

class Trading : public BargainView {
 public:
  void Init(Panel_SaltedFish& saltedFish);
  void ShowTradingInfo();
  void SetRaycaster(bool value) { node().SetTakesInput(value); }
  // Ends the trade wherever it stands and hides it. A quantity that was already picked is still paid.
  void Abandon();

 private:
  void FillLabel();
  void UpdateButtonState();
  void UpdateGivePriceCount();
  // The buttons are grey outside the player's turn.
  void AllowMoves(bool allowed);
  void StartPlayerTurn();

  // Draws and shows a new offer, and gives the line with its price filled in.
  std::string MakeOffer(std::string_view line);
  // A callback that has the customer say the line and then hands the turn to the player.
  Action SayAndPass(std::string line);
  void OpenHaggling();
  void JudgeCustomerIsBuy(double price);
  void Answer(double price);
  void Agree(double price);

  void OnClickGivePriceButton();
  void OnClickChangeButton();
  void OnClickAdResetButton();
  void OnClickFailButton();
  void OnClickOKButton();
  void FadeOut(Action gone = {});

  Panel_SaltedFish* _saltedFish = nullptr;
  Bidder* _bidder = nullptr;
  SaltFishGetBuyCount* _pick = nullptr;
  TradingSuccess* _result = nullptr;
  AnimLifecycleEvent* _handshake = nullptr;

  int _defaultCount = 0, _currentCount = 0;  // counter-offers
  double _customerPrice = 0, _tradingPrice = 0;
};

}  // namespace market
