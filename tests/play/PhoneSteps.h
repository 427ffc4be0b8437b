// What a player buys in the phone and in the cart's dialog. Each step only reads the screen and taps.
#pragma once

#include "harness/Harness.h"

namespace market::PhoneSteps {

// These two do nothing if the phone already is where they would put it.
void OpenPhone(Harness& game);
void ClosePhone(Harness& game);
// From anywhere: "AI", "Dealer", "MarketUpgrade", "MarketEmployment" or "Setting". False if there is no such icon.
bool OpenApp(Harness& game, std::string_view app);
// Back to the home screen.
void CloseApp(Harness& game);
// The path of an app's page.
std::string Page(std::string_view app);

// The purchases start and end on the shop floor, and answer whether something was bought.

// "Profit", "Cart", "Shelves", "Replenishment", "Refrigerated", "Frozen" or "CellCapacity".
bool BuyUpgrade(Harness& game, std::string_view track);
// "Cashier", "CashierSpeed", "Clerk" or "ClerkSpeed".
bool BuyStaff(Harness& game, std::string_view track);
// As its button is named, such as "ShowGoodsCount" or "AutoPayCash".
bool BuyFeature(Harness& game, std::string_view feature);
// For coins, through the cart's overview.
bool BuyCartCapacity(Harness& game);

}  // namespace market::PhoneSteps
