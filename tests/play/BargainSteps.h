// Haggles as a player does, only by reading the screen and tapping. Whatever cannot be done throws.
#pragma once

#include "harness/Harness.h"

namespace market::Haggler {

inline const std::string kStall = "Panel_SaltedFish/Content/";
inline const std::string kTrade = kStall + "Group_Trading/";
inline const std::string kKeypad = kTrade + "Image_Bidder/";
inline const std::string kReceipt = kTrade + "Image_TradingComplete/";

// From the shop floor. The rules are put away if they show.
void OpenStall(Harness& game);
// Answers the question if there is one.
void LeaveStall(Harness& game);

// From the idle stall to the player's first turn.
void StartDeal(Harness& game);
// Until the player can move again, or can close the deal.
void WaitForTurn(Harness& game);
// The price in a text such as "保底价 123.4元".
double PriceAt(const Harness& game, std::string_view path);

void OpenKeypad(Harness& game);
// Digits and points; "<" deletes.
void TypePrice(Harness& game, std::string_view keys);
// Names a price and waits for the answer.
void Counter(Harness& game, std::string_view price);
// From an agreed price to the receipt, stopping the pointer near its best.
void PickQuantity(Harness& game);
// From the receipt back to the idle stall.
void Collect(Harness& game);

}  // namespace market::Haggler
