/*
 * Orders goods and puts them on shelves through the restock and cart screens. Most of it rests on
 * finding a row: VisitRows goes through categories, tabs and rows, using VisitItems for both the
 * tabs and the rows. A visitor's true ends the whole search, and false carries it on to the next
 * row, tab or category. FindRow is such a search by name, and the ordering and placing steps tap
 * inside the row it returns.
 */
#include "play/StockSteps.h"

#include "engine/core/Strings.h"
#include "play/FloorSteps.h"

namespace market::StockSteps {
namespace {

constexpr double kSettle = 0.3;
constexpr double kLongestDelivery = 600;

bool IsWhole(const Seen& seen) {
  // The full size less the part that shows; less than one unit may be missing. 99.5 of 100 counts
  // as whole, 80 of 100 does not.
  const Vec2 cut = seen.node->CanvasRect().Size() - seen.rect.Size();
  return cut.x < 1 && cut.y < 1;
}

// Holds still before letting go, so that the list does not glide on.
void Scroll(Harness& game, const std::string& list, Vec2 by) {
  // Centres the drag on the list: a drag by 300 starts 150 before the middle and ends 150 past it,
  // in four moves of 75.
  const Vec2 from = game.Look(list).rect.Center() - by * 0.5f;
  game.Down(from);
  for (int step = 1; step <= 4; ++step) game.Move(from + by * (static_cast<float>(step) / 4));
  game.Wait(kSettle);
  game.Up(from + by);
  game.Wait(kSettle);
}

// `onwards` is the drag that brings later items into view.
bool VisitItems(Harness& game, const std::string& list, Vec2 onwards,
                const std::function<bool(const std::string&)>& visit) {
  const auto item = [&](int index) { return Format("{0}/Viewport/Content/Item_{1}", list, index); };
  const auto inView = [&](int index) { return game.Sees(item(index)) && IsWhole(game.Look(item(index))); };
  if (!game.Sees(list + "/Viewport/Content/Item_*")) return false;
  // Goes back to the first item, since the list may have been left scrolled.
  for (int tries = 0; tries < 20 && !inView(0); ++tries) Scroll(game, list, -onwards);
  for (int index = 0;; ++index) {
    // Scrolling can help if the item shows in part or the content is cut off. If neither holds,
    // the list has ended.
    const bool atEdge = game.Sees(item(index)) || !IsWhole(game.Look(list + "/Viewport/Content"));
    if (!inView(index) && atEdge) Scroll(game, list, onwards);
    // There is one drag per item, so an item still not wholly in view after it counts as the end
    // of the list.
    if (!inView(index)) return false;
    if (visit(item(index))) return true;
  }
}

}  // namespace

bool VisitRows(Harness& game, const std::string& panel, const std::function<bool(const std::string&)>& visit) {
  const auto visitTab = [&](const std::string& tab) {
    game.Tap(tab);
    return VisitItems(game, panel + "/Content/ScrollView", {0, 300}, visit);
  };
  for (int index = 0;; ++index) {
    const std::string category = Format("{0}/Content/Select_Type1/Item_{1}", panel, index);
    if (!game.Sees(category)) return false;
    game.Tap(category);
    if (VisitItems(game, panel + "/Content/Scroll_Type2", {-300, 0}, visitTab)) return true;
  }
}

std::string FindRow(Harness& game, const std::string& panel, std::string_view good) {
  std::string found;
  const auto check = [&](const std::string& row) {
    if (game.TextOf(row + "/Text_GoodName") == good) found = row;
    return !found.empty();
  };
  // Rows already in view are tried first, which can save the walk through the tabs. A row cut by
  // the edge is left to VisitRows, which scrolls it in.
  for (const Seen& name : Screen::All(panel + "/Content/ScrollView/*/Text_GoodName")) {
    const std::string row = Screen::PathOf(*name.node->Parent());
    if (IsWhole(game.Look(row)) && check(row)) return found;
  }
  VisitRows(game, panel, check);
  return found;
}

void OpenRestock(Harness& game) {
  game.TapWhenReady("Panel_Main/BottomBar/Button_Restock");
  game.WaitFor("Panel_Restock");
  game.Wait(kSettle);
}

void ClosePage(Harness& game) { game.TapWhenReady("Panel_Main/BottomBar/Button_Close"); }

bool ChooseBoxes(Harness& game, const Boxes& boxes) {
  const std::string row = FindRow(game, "Panel_Restock", boxes.good);
  if (row.empty()) return false;
  for (int box = 0; box < boxes.count; ++box) game.Tap(row + "/Button_Add");
  return true;
}

bool PayOrder(Harness& game) {
  game.Tap("Panel_Restock/*/Button_SettleAccounts");
  game.Wait(kSettle);
  if (game.Sees("Panel_Restock")) return false;
  game.WaitUntil([&] { return game.CanTap("Panel_Main/BottomBar/Button_Restock"); });
  return true;
}

bool OrderBoxes(Harness& game, const std::vector<Boxes>& order) {
  OpenRestock(game);
  // Stops at the first good not on offer; nothing is then paid, and the ordering screen stays
  // open.
  return std::ranges::all_of(order, [&](const Boxes& boxes) { return ChooseBoxes(game, boxes); }) && PayOrder(game);
}

void WaitForDeliveries(Harness& game) {
  game.WaitForGone("Panel_Main/PurchaseDelivery/*/Button_SpeedUp", kLongestDelivery);
}

bool PutOnCell(Harness& game, const Seen& cell, std::string_view good) {
  game.Tap(cell);
  game.WaitFor("Panel_Cart");
  game.Wait(kSettle);
  const std::string row = good.empty() ? "Panel_Cart/*/Item_0" : FindRow(game, "Panel_Cart", good);
  // A row whose button takes no tap is treated like a good that is not in the cart.
  if (row.empty() || !game.CanTap(row + "/Button_PutOn")) {
    ClosePage(game);
    return false;
  }
  game.Tap(row + "/Button_PutOn");
  game.TapWhenReady("Panel_AddToGoodsShelf/Content/Button_Continue");
  game.WaitForGone("Panel_AddToGoodsShelf");
  return true;
}

bool PutOnShelf(Harness& game, std::string_view good) {
  const auto putOn = [&] {
    // Only the first cell with the tip is tried in each unit, starting with the unit on view.
    const std::vector<Seen> cells = FloorSteps::CellsShowing("Image_PutOnTip");
    return !cells.empty() && PutOnCell(game, cells.front(), good);
  };
  return putOn() || FloorSteps::VisitUnits(game, putOn);
}

}  // namespace market::StockSteps
