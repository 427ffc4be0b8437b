/*
 * Finds its way along the shelves by the sign nearest the middle of the screen, and moves by
 * tapping zone tabs and side buttons. Each move waits for the shelves to rest, because the next
 * step reads the sign again to learn where it stands. Walks end when a side button can't be
 * tapped.
 */
#include "play/FloorSteps.h"

#include "engine/core/Strings.h"

namespace market::FloorSteps {
namespace {

constexpr char kReplenish[] = "Panel_Shop/Cart/Button_Replenishment";
// Read too early, a sign still sliding would be off the middle, and the unit would pass for the
// aisle.
constexpr double kComeToRest = 1;

// The sign of the nearest unit that stands in the middle.
std::optional<Seen> SignOnView() {
  std::optional<Seen> found;
  for (const Seen& sign : Screen::All("Panel_Shop/GoodsShelfs/*/Image_Sign/Text_Name")) {
    if (std::abs(sign.rect.Center().x) < 1) found = sign;
  }
  return found;
}

bool TapAndRest(Harness& game, const std::string& path) {
  if (!game.CanTap(path)) return false;
  game.Tap(path);
  game.Wait(kComeToRest);
  return true;
}

}  // namespace

std::string UnitOnView() {
  const auto sign = SignOnView();
  return sign ? *sign->Text() : "";
}

std::vector<Seen> CellsShowing(std::string_view child) {
  const auto sign = SignOnView();
  if (!sign) return {};
  std::vector<Seen> cells;
  // Two steps up from the sign's text is the unit, so markers on neighbouring units are left out.
  for (const Seen& marker : Screen::All(Format("{0}/*/{1}", Screen::PathOf(sign->node->Find("../..")), child))) {
    cells.push_back(*Screen::First(Screen::PathOf(*marker.node->Parent())));
  }
  return cells;
}

std::string CellOnView(int shelf, int position) {
  // In the aisle this throws, whereas CellsShowing answers with an empty list.
  return Format("{0}/*Item_{1}_{2}", Screen::PathOf(SignOnView().value().node->Find("../..")), shelf, position);
}

bool GoToZone(Harness& game, int zoneId) {
  return TapAndRest(game, Format("Panel_Shop/ZoneSwitch/Button_Shelf{0}", zoneId));
}

bool GoToNextUnit(Harness& game, Side side) {
  return TapAndRest(game, Format("Panel_Shop/GoodsShelfs/Button_{0}", side == Side::Left ? "Left" : "Right"));
}

bool GoToUnit(Harness& game, int zoneId, std::string_view name) {
  if (UnitOnView() == name) return true;
  if (!GoToZone(game, zoneId)) return false;
  const auto walk = [&](Side side) {
    while (UnitOnView() != name && GoToNextUnit(game, side)) continue;
    return UnitOnView() == name;
  };
  // If the right button already bears the name, the walk to the left end is spared.
  const bool nextOnTheRight = game.SeesText(name, "Panel_Shop/GoodsShelfs/Button_Right");
  return (!nextOnTheRight && walk(Side::Left)) || walk(Side::Right);
}

bool VisitUnits(Harness& game, const std::function<bool()>& visit) {
  for (const int zoneId : {1, 2, 3}) {
    if (!GoToZone(game, zoneId)) continue;
    while (GoToNextUnit(game, Side::Left)) continue;
    // The leftmost unit is visited before any step right, so a zone with a single unit counts too.
    do {
      if (visit()) return true;
    } while (GoToNextUnit(game, Side::Right));
  }
  return false;
}

int Replenish(Harness& game, int maxTaps) {
  int taps = 0;
  for (; taps < maxTaps && game.CanTap(kReplenish); ++taps) {
    game.Tap(kReplenish);
    game.Wait(0.1);
  }
  return taps;
}

}  // namespace market::FloorSteps
