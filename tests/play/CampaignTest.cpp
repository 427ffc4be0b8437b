// The whole game on the shipped tables, from an empty data folder to the last rival's defeat, by taps alone. With
// PACE_REPORT set in the environment, it prints its periods.
#include <set>

#include "engine/core/Clock.h"
#include "engine/scene/Visible.h"
#include "engine/text/Text.h"
#include "framework/events/EventManager.h"
#include "model/flow/DateManager.h"
#include "model/goals/PKManager.h"
#include "model/goals/TaskManager.h"
#include "model/player/PlayerDataManager.h"
#include "play/GameTest.h"
#include "play/Shopkeeper.h"
#include "play/TutorialPlayer.h"
#include "tutorial/GuideManager.h"

namespace market {
namespace {

using BattleSteps::Outcome;

// The sanitizers would take too long over all of it.
#ifdef __SANITIZE_ADDRESS__
constexpr int kRivalsToBeat = 1;
#else
constexpr int kRivalsToBeat = PKManager::kRivalCount;
#endif
constexpr int kEarliestVictory = 60, kLatestVictory = 110;

class CampaignTest : public GameTest {
 protected:
  void SetUp() override {
    options.veteran = false;
    options.step = 1.0 / 20;  // a slow phone's frame, which makes hours of play quick to run
    options.afterFrame = [this] { LookForCutTexts(); };
    Launch();
    EventManager::Instance().AddEventListener(Events::ad_scene_click, &_listener, [](const std::string& placement) {
      ADD_FAILURE() << "a video was asked for: " << placement;
    });
  }

  void TearDown() override {
    if (game && HasFailure()) Report();
  }

  void FollowChain(int chain) {
    const auto over = [&] { return GuideIds::ChainOf(Guides().CurrentGuideTriggerId()) > chain; };
    if (!TutorialPlayer::FollowUntil(*game, over)) throw std::runtime_error("stuck in the tutorial");
  }

  // It ends in the second period, with the doors open.
  void PlayTutorial() {
    FollowChain(1);
    FollowChain(2);
    TutorialPlayer::RunFirstDay(*game);
    FollowChain(3);
    game->Wait(1);
  }

  static int Period() { return DateManager::Instance().GetPeriods(); }
  static int Rival() { return PKManager::Instance().Data().Id; }

  static void Report() {
    const PlayerData& player = PlayerDataManager::Instance().Data();
    const PKManager& battles = PKManager::Instance();
    fmt::print("period {:3} minute {:3.0f} level {:2} income {:6.0f} money {:6.0f} task {:2}", Period(),
               Clock::Now() / 60, player.Level, player.IncomeForACycle, player.Money,
               TaskManager::Instance().Data().CurrentId);
    if (battles.IsPK()) {
      fmt::print(" rival {} score {:.0f} of {}", Rival(), battles.GetPKProgress().player,
                 battles.GetPKProgress().total);
    }
    fmt::print("\n");
  }

 private:
  // A few times a second, so that every screen is seen with the figures of every stage of the game.
  void LookForCutTexts() {
    if (Clock::Now() < _nextLook) return;
    _nextLook = Clock::Now() + 0.25;
    WalkVisible<Walk::Drawing>(Stage::Root(), [this](const Node& node, const Placement&) {
      const auto* text = dynamic_cast<const Text*>(node.GetGraphic());
      if (text && text->Overflows() && _cut.insert(Screen::PathOf(node)).second) {
        ADD_FAILURE() << text->PlainText() << " does not fit " << Screen::PathOf(node);
      }
    });
  }

  Owner _listener;
  double _nextLook = 0;
  std::set<std::string> _cut;
};

TEST_F(CampaignTest, ANewPlayerBeatsEveryRivalWithoutAVideo) {
  PlayTutorial();
  Shopkeeper keeper(*game);
  int lastBattle = 0;
  while (Rival() <= kRivalsToBeat) {
    const int rival = Rival();
    lastBattle = Period();
    ASSERT_LE(Period(), kLatestVictory) << "stuck at rival " << rival;
    keeper.KeepShop();
    if (std::getenv("PACE_REPORT")) Report();
    const Outcome outcome = keeper.Settle();
    ASSERT_FALSE(rival == 1 && outcome == Outcome::Lost) << "the first rival must fall at the first try";
    ASSERT_EQ(Rival(), outcome == Outcome::Won ? rival + 1 : rival);
    keeper.Prepare();
  }
  if (kRivalsToBeat == PKManager::kRivalCount) {
    EXPECT_GE(lastBattle, kEarliestVictory);
  }

  // The shop goes on without a rival.
  keeper.KeepShop();
  EXPECT_EQ(keeper.Settle(), Outcome::NoBattle);
}

}  // namespace
}  // namespace market
