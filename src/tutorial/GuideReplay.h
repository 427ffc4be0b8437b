// Puts the game back to where each chain expects to find it, so that an interrupted chain can be played again.
#pragma once

namespace market::GuideReplay {

void PrepareTrainingShop();
void PrepareFirstPeriod();
void LockFreezers();

}  // namespace market::GuideReplay
