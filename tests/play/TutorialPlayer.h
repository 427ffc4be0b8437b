// A new player who knows nothing but what the tutorial shows: the words, the hand and the hole.
#pragma once

#include <functional>

#include "harness/Harness.h"

namespace market::TutorialPlayer {

// The step node on screen, if any.
std::optional<Seen> CurrentStep();

// Does the one thing that the screen asks for now, if it asks for anything, and then lets a moment pass.
void Act(Harness& game);

// The stretch between the second chain and the third: from the opened doors to the next period's shop.
void RunFirstDay(Harness& game);

// Acts until the condition holds. Answers false if that takes more than `limit` seconds of game time.
bool FollowUntil(Harness& game, const std::function<bool()>& done, double limit = 300);

}  // namespace market::TutorialPlayer
