// What a player does on the ordering and cart screens. Each step only reads the screen and taps; goods go by name.
#pragma once

#include "harness/Harness.h"

namespace market::StockSteps {

struct Boxes {
  std::string good;
  int count = 1;
};

// Calls `visit` for every row under every tab of an open stock panel, scrolled wholly into view, until it answers true.
// Answers whether it did. `visit` gets the row's path.
bool VisitRows(Harness& game, const std::string& panel, const std::function<bool(const std::string& row)>& visit);
// The path of that good's row, brought into view; empty if the panel does not list the good.
std::string FindRow(Harness& game, const std::string& panel, std::string_view good);

void OpenRestock(Harness& game);
// Closes whatever the navigation bar has open.
void ClosePage(Harness& game);
// On the open ordering screen. False if the good is not on offer.
bool ChooseBoxes(Harness& game, const Boxes& boxes);
// Pays, and waits until the truck has left. False if the order was refused, which leaves any dialog open.
bool PayOrder(Harness& game);
// All three of the above.
bool OrderBoxes(Harness& game, const std::vector<Boxes>& order);
// Until no delivery is listed on the HUD.
void WaitForDeliveries(Harness& game);

// Taps an empty cell, puts the good on it (the first that fits, if none is named) and confirms. False, with the picker
// closed again, if the cart has no such good for that cell.
bool PutOnCell(Harness& game, const Seen& cell, std::string_view good = "");
// The same on the first cell of the shop that takes the good.
bool PutOnShelf(Harness& game, std::string_view good = "");

}  // namespace market::StockSteps
