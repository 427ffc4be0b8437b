#include "framework/ui/UIManager.h"
#include "play/GameTest.h"

namespace market {
namespace {

using EveryPanelTest = GameTest;

// Each in a game of its own, since showing some panels moves the game on.
TEST_F(EveryPanelTest, IsBuiltShownAndClosedWithoutAnError) {
  for (const std::string& name : PanelRegistry::Names()) {
    const TempFolder folder;
    options.dataFolder = folder.Path();
    Launch().ShowPanel(name);
    game->Wait(0.5);
    if (UIBasePanel* panel = UI().GetPanelNamed(name)) {
      panel->Close();
      EXPECT_TRUE(game->WaitUntil([&] { return !UI().GetPanelNamed(name); })) << name << " never finishes hiding";
    } else {
      ADD_FAILURE() << name << " was not built";
    }
    game.reset();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()) << name;
  }
}

}  // namespace
}  // namespace market
