/*
 * Walks through the screens between a closed shop and the next period by reading paths and
 * tapping. ReachRanking runs the steps in the order in which the views appear, and GetThrough adds
 * the ranking board and the card after it. No state is kept between calls, so a step needs its own
 * view to be up or on its way.
 */
#include "play/SettlementSteps.h"

namespace market::SettlementSteps {
namespace {

const std::string kSettlement = "Panel_GameSettle/Content/";
const std::string kStatement = kSettlement + "CheckView/";
// The star lets one path serve both allocation views.
const std::string kAllocation = kSettlement + "*UpgradeView/";
constexpr double kLongestReveal = 60, kPageFeed = 0.4, kBarRun = 0.6;

int LevelBeside(const Seen& addButton) {
  // Throws if the label has no text; text that does not start with a number counts as level 0.
  const std::string level = Screen::First(Screen::PathOf(*addButton.node->Parent()) + "/*Text_*Lv")->Text().value();
  return std::atoi(level.c_str());
}

}  // namespace

void ReadStatement(Harness& game) {
  const std::string acknowledge = kStatement + "*/Button_IKnow", proceed = kStatement + "Button_Continue";
  game.WaitUntil([&] { return game.CanTap(acknowledge) || game.CanTap(proceed); }, kLongestReveal);
  if (game.Sees(acknowledge)) game.Tap(acknowledge);
  game.WaitUntil([&] { return game.CanTap(proceed); });
}

void LeaveStatement(Harness& game, Bonus bonus) {
  // The one offer stands above Continue.
  game.Tap(kStatement + (bonus == Bonus::Take ? "Button_*" : "Button_Continue"));
  game.Wait(kPageFeed);
}

void SpendPoints(Harness& game) {
  while (game.Sees(kAllocation + "Image_Exp1")) {
    const std::vector<Seen> buttons = Screen::All(kAllocation + "*/Button_Add");
    // A point that no row takes must not keep the loop going.
    if (buttons.empty()) break;
    // The rows are read afresh on each pass, since a tap changes the levels. Of levels 3, 1 and 1
    // the second row gets the point, as the first of equals wins.
    game.Tap(*std::ranges::min_element(buttons, {}, LevelBeside));
    game.Wait(kBarRun);
  }
  // A bar that is running to the top level swaps the buttons when it gets there.
  if (!game.Sees(kAllocation + "*/Button_Add")) game.WaitFor(kAllocation + "Button_LevelMax");
  game.Tap(kAllocation + (game.Sees(kAllocation + "Button_Verify") ? "Button_Verify" : "Button_LevelMax"));
  game.Wait(kPageFeed);
}

void ReachRanking(Harness& game, Bonus bonus) {
  ReadStatement(game);
  LeaveStatement(game, bonus);
  SpendPoints(game);
  if (game.Sees(kSettlement + "GoodUnlockView")) {
    game.Tap(kSettlement + "GoodUnlockView/Button_Continue");
    game.Wait(kPageFeed);
  }
  // This is the second allocation; the unlock view before it may be absent.
  SpendPoints(game);
}

void DismissPeriodCard(Harness& game) {
  game.WaitFor("Panel_SwitchDate/Content/Text_Continue");
  game.Tap("Panel_SwitchDate/Content/Button_Mask");
  game.WaitForGone("Panel_SwitchDate");
}

void GetThrough(Harness& game, Bonus bonus) {
  ReachRanking(game, bonus);
  game.Tap(kSettlement + "RankView/Button_Continue");
  DismissPeriodCard(game);
}

}  // namespace market::SettlementSteps
