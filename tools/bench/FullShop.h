// The largest shop that the tables allow, which is where every figure is taken.
#pragma once

#include "harness/Harness.h"

namespace market::bench::FullShop {

// Saves a game at the top level with every upgrade and gauge, all cells stocked and all rivals beaten.
void Save(const std::string& dataFolder);

// Fills every cell and gives the cart a box of every good.
void Restock();
// Opens the doors and waits for the moment when the largest wave is coming in.
void WaitForRushHour(Harness& game);

}  // namespace market::bench::FullShop
