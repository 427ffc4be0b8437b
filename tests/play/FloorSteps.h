// What a player does on the shop floor. Each step only reads the screen and taps, and waits until the shelves rest.
#pragma once

#include "harness/Harness.h"

namespace market::FloorSteps {

enum class Side { Left, Right };

// The name on the sign of the unit in the middle of the screen, such as "货柜1"; empty in the aisle.
std::string UnitOnView();
// The cells of that unit that show the marker `child`, such as "Image_PutOnTip" or "QueHuo_GeZi".
std::vector<Seen> CellsShowing(std::string_view child);
// The path of one of its cells. Shelves and positions count from 1.
std::string CellOnView(int shelf, int position);

// False if there is no tab for that zone.
bool GoToZone(Harness& game, int zoneId);
// Taps a side button. False if there is none on that side.
bool GoToNextUnit(Harness& game, Side side);
// False if no unit of that zone bears the name.
bool GoToUnit(Harness& game, int zoneId, std::string_view name);
// Calls `visit` in front of every unit of every zone, until it answers true. Answers whether it did.
bool VisitUnits(Harness& game, const std::function<bool()>& visit);

// Taps the replenish button while it is lit and nothing comes in between. Answers the number of taps.
int Replenish(Harness& game, int maxTaps = 100);

}  // namespace market::FloorSteps
