/*
 * Checks the panels for privacy, age, account switching and real name: what they save, which
 * buttons they offer, whether their texts fit and whether they keep taps from the shop. The panels
 * are opened directly, without a login, and then worked through taps on the screen as a player
 * would.
 */
#include "framework/save/PrefKeys.h"
#include "framework/ui/UIManager.h"
#include "online/panels/Panel_Privacy.h"
#include "play/GameTest.h"

namespace market {
namespace {

using CompliancePanels = GameTest;

TEST_F(CompliancePanels, ConsentIsSavedAndTheNoticeCanBeReadAgain) {
  int consents = 0;
  Launch();
  UI().ShowPanelInRes<Panel_Privacy>([&](Panel_Privacy& panel) {
    // The same panel serves two purposes: with true it asks for consent and offers to agree or
    // refuse, with false it only shows the notice with a button to close it.
    panel.SetScene(true);
    panel.OnClickAgree = [&] { ++consents; };
  });
  // Refusing saves nothing and leaves the panel open, so the player can still agree.
  game->TapWhenReady("Panel_Privacy/Content/Button_Refuse");
  EXPECT_FALSE(game->Sees("Panel_Privacy/Content/Button_IKnow"));
  EXPECT_FALSE(Prefs::Has(PrefKeys::PrivacyAgreeKey));
  game->Tap("Panel_Privacy/Content/Button_Agree");
  game->WaitForGone("Panel_Privacy");
  EXPECT_EQ(consents, 1);

  UI().ShowPanelInRes<Panel_Privacy>([](Panel_Privacy& panel) { panel.SetScene(false); });
  game->WaitFor("Panel_Privacy/Content/Button_IKnow");
  EXPECT_FALSE(game->Sees("Panel_Privacy/Content/Button_Agree"));
  EXPECT_FALSE(game->Sees("Panel_Privacy/Content/Button_Refuse"));
  game->Tap("Panel_Privacy/Content/Button_IKnow");
  EXPECT_EQ(UI().GetPanel<Panel_Privacy>(), nullptr);

  // Reads the consent after a new start, to show that it was stored and not just held in memory.
  Relaunch();
  EXPECT_EQ(Prefs::GetInt(PrefKeys::PrivacyAgreeKey), 1);
}

TEST_F(CompliancePanels, EachFitsItsTextsAndBlocksTheShopUntilItsButtonIsTapped) {
  constexpr char kOpenShop[] = "Panel_Main/*/Button_Open";
  const std::pair<std::string, const char*> panels[] = {{"Panel_AgeHint", "Button_IKnow"},
                                                        {"Panel_SwicthAccount", "Button_Close"},
                                                        {"Panel_Privacy", "Button_Agree"},
                                                        {"Panel_RealName", nullptr}};
  Launch();
  for (const auto& [panel, button] : panels) {
    SCOPED_TRACE(panel);
    // The button can be tapped before the panel comes, so its being blocked afterwards is the
    // panel's doing. This also shows that the panel before has really gone.
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap(kOpenShop); }));
    game->ShowPanel(panel);
    game->Wait(1);
    EXPECT_THAT(Overflowing(), testing::IsEmpty());
    EXPECT_FALSE(game->CanTap(kOpenShop));
    if (button) game->Tap(panel + "/Content/" + button);
  }
}

TEST_F(CompliancePanels, TheSwitchAccountTipGrowsPastItsSizeAndSettles) {
  Launch();
  game->ShowPanel("Panel_SwicthAccount");
  std::vector<float> widths;
  // Samples the width before each step, so the entry at index i is the width after i steps. With a
  // step of 1/60 second, 0.56 seconds would be index 34.
  for (double shown = 0; shown < 0.7; shown += Harness::kStep) {
    const auto content = Screen::First("Panel_SwicthAccount/Content");  // not on screen while it has no size
    widths.push_back(content ? content->rect.Width() : 0);
    game->Step();
  }
  const float full = widths.back();
  // Against the full width of 620 this means a start below 62, a peak above 632.4, and the exact
  // size again after 0.56 seconds.
  EXPECT_LT(widths.front(), full * 0.1f);
  EXPECT_GT(std::ranges::max(widths), full * 1.02f);
  EXPECT_FLOAT_EQ(widths[std::lround(0.56 / Harness::kStep)], full);
  EXPECT_FLOAT_EQ(full, 620);
}

}  // namespace
}  // namespace market
