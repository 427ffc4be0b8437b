// What a player does at the end of a period. Each step only reads the screen and taps.
#pragma once

#include "harness/Harness.h"

namespace market::SettlementSteps {

enum class Bonus { Leave, Take };

// Waits until the statement is printed and takes taps, acknowledging a level-up on the way.
void ReadStatement(Harness& game);
void LeaveStatement(Harness& game, Bonus bonus = Bonus::Leave);
// On either allocation: gives each point to the lowest row that takes one, and confirms.
void SpendPoints(Harness& game);
// All of the above, from the moment the settlement is asked for until the ranking board is up.
void ReachRanking(Harness& game, Bonus bonus = Bonus::Leave);
void DismissPeriodCard(Harness& game);
// The whole settlement and the card after it. The next period's shop is then on screen, perhaps with a rival calling.
void GetThrough(Harness& game, Bonus bonus = Bonus::Leave);

}  // namespace market::SettlementSteps
