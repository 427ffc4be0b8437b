// All that the steps ask of the shop floor and the HUD.
#pragma once

#include "engine/core/Owner.h"

namespace market::GuideScreens {

void ScrollShelves(int snapPoint, Action done);
// Glides along the whole first zone.
void SweepShelves(Action done);
void CloseCheckstand();

}  // namespace market::GuideScreens
