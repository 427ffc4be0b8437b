// What a player does about a rival. Each step only reads the screen and touches it.
#pragma once

#include "harness/Harness.h"

namespace market::BattleSteps {

// Swipes the ringing phone's handle and waits for the conversation.
void PickUp(Harness& game);
// The whole call, taking the blow. Answers false, a moment later, if no rival is calling.
bool AnswerCall(Harness& game);

enum class Outcome { NoBattle, Won, Lost };
// From the tap that closes the shop: goes on from the battle's result, if one comes, to the settlement.
Outcome PassResult(Harness& game);

}  // namespace market::BattleSteps
