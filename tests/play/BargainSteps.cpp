/*
 * Taps through a bargain in stages, each of which waits for what the next one needs. OpenStall
 * leads to the idle stall, StartDeal to the player's turn, and Counter from one turn to the next.
 * PickQuantity takes an agreed price to the receipt, and Collect returns to the idle stall, where
 * StartDeal can begin again.
 */
#include "play/BargainSteps.h"

namespace market::Haggler {

void OpenStall(Harness& game) {
  game.TapWhenReady("Panel_Main/BottomBar/Button_SaltedFish");
  game.WaitFor(kStall + "Group_Start");
  game.Wait(0.3);
  if (!game.Sees(kStall + "Panel_Guide")) return;
  game.Tap(kStall + "Panel_Guide/Content/Button_Exit");
  game.WaitForGone(kStall + "Panel_Guide");
}

void LeaveStall(Harness& game) {
  game.Tap(kStall + (game.Sees(kStall + "BottomBar") ? "BottomBar/Button_Close" : "Button_Exit"));
  if (game.Sees("Panel_SaltedFish")) game.TapWhenReady("Panel_SaltFishExitTip/Content/Button_Exit");
  game.WaitForGone("Panel_SaltFishExitTip");
}

void StartDeal(Harness& game) {
  game.TapWhenReady(kStall + "Group_Start/Button_Start");
  game.TapWhenReady(kStall + "Image_StartTrading/Button_StartTrading");
  WaitForTurn(game);
}

void WaitForTurn(Harness& game) {
  const auto ready = [&] { return game.CanTap(kTrade + "Button_GivePrice") || game.CanTap(kTrade + "Button_OK"); };
  if (!game.WaitUntil(ready)) throw std::runtime_error("the player's turn did not come");
}

double PriceAt(const Harness& game, std::string_view path) {
  const std::string text = game.TextOf(path);
  // Starts at the first digit, and stod stops at the first character that is no part of a number:
  // "保底价 123.4元" gives 123.4. A text without digits throws.
  return std::stod(text.substr(text.find_first_of("0123456789")));
}

void OpenKeypad(Harness& game) {
  game.Tap(kTrade + "Button_GivePrice");
  game.Wait(0.6);
}

void TypePrice(Harness& game, std::string_view keys) {
  for (const char key : keys) {
    game.Tap(kKeypad + "Button_Key" + (key == '.' ? "Dot" : key == '<' ? "Del" : std::string(1, key)));
  }
}

void Counter(Harness& game, std::string_view price) {
  OpenKeypad(game);
  TypePrice(game, price);
  game.Tap(kKeypad + "Button_BidderOK");
  WaitForTurn(game);
}

void PickQuantity(Harness& game) {
  game.TapWhenReady(kTrade + "Button_OK");
  // This wait decides where the pointer stops, so another length picks another quantity.
  game.Wait(1.45);
  game.Tap(kTrade + "Image_GetBuyCount/Button_Stop");
  game.WaitFor(kReceipt + "Button_IKnow");
}

void Collect(Harness& game) {
  game.TapWhenReady(kReceipt + "Button_IKnow");
  game.WaitFor(kStall + "Group_Start");
}

}  // namespace market::Haggler
