// A new player gets from an empty data folder through all three chains, whatever they do on the way.
#include <random>

#include "model/config/JsonManager.h"
#include "model/flow/GameManager.h"
#include "play/FloorSteps.h"
#include "play/GameTest.h"
#include "play/TutorialPlayer.h"
#include "tutorial/GuideManager.h"

namespace market {
namespace {

using namespace GuideIds;
using testing::IsEmpty;

class TutorialPlay : public GameTest {
 protected:
  void SetUp() override { options.veteran = false; }

  // Follows the screen until the chain is over, calling `meanwhile` before each move.
  void PlayChain(int chain, const std::function<void()>& meanwhile) {
    const auto over = [&] { return ChainOf(Guides().CurrentGuideTriggerId()) > chain; };
    const auto done = [&] {
      if (!over()) meanwhile();
      return over();
    };
    ASSERT_TRUE(TutorialPlayer::FollowUntil(*game, done, 1200)) << "stuck at " << Guides().CurrentGuidingId;
  }

  void PlayAll(const std::function<void()>& meanwhile) {
    ASSERT_NO_FATAL_FAILURE(PlayChain(1, meanwhile));
    ASSERT_NO_FATAL_FAILURE(PlayChain(2, meanwhile));
    TutorialPlayer::RunFirstDay(*game);
    ASSERT_NO_FATAL_FAILURE(PlayChain(3, meanwhile));

    EXPECT_THAT(TableSteps(), testing::IsSubsetOf(Guides().CompleteGuideId()));
    EXPECT_TRUE(GameManager::Instance().IsOpening());
    game->Wait(1);
    EXPECT_FALSE(game->Sees("Guide"));
    EXPECT_TRUE(FloorSteps::GoToZone(*game, 1)) << "the shop takes taps again";
  }

  static std::vector<int> TableSteps() {
    std::vector<int> ids;
    for (const Guide& guide : JsonManager::Instance().Guides()) ids.push_back(guide.Id);
    return ids;
  }
  static int StepOnScreen() { return TutorialPlayer::CurrentStep() ? Guides().CurrentGuidingId : 0; }
};

class TutorialAtHeight : public TutorialPlay, public testing::WithParamInterface<float> {};

TEST_P(TutorialAtHeight, EveryStepShowsInTurnAndPointsAtSomething) {
  options.size.y = GetParam();
  Launch();
  // A highlight that finds no widget completes by itself, and so is missing from this list.
  std::vector<int> shown;
  PlayAll([&] {
    game->Wait(0.4);
    const int step = StepOnScreen();
    if (!step || (!shown.empty() && shown.back() == step)) return;
    if (FindGuide(step)->NodeName.starts_with("HighLight") &&
        !game->WaitUntil([&] { return game->Sees("Guide/*/Clip"); }, 1))
      return;
    shown.push_back(step);
    EXPECT_THAT(Overflowing(), IsEmpty()) << step;
  });
  EXPECT_EQ(shown, TableSteps());
}

INSTANTIATE_TEST_SUITE_P(, TutorialAtHeight, testing::Values(1280.0f, 1600.0f));

// Each relaunch replays the chain so far, so one run takes only every so many steps.
constexpr int kRelaunchStride = 5;

class TutorialRelaunched : public TutorialPlay, public testing::WithParamInterface<int> {};

TEST_P(TutorialRelaunched, StillGetsThrough) {
  Launch();
  int furthest = 0, count = GetParam();
  PlayAll([&] {
    if (StepOnScreen() <= furthest) return;
    furthest = StepOnScreen();
    if (++count % kRelaunchStride == 0) Relaunch();
  });
}

INSTANTIATE_TEST_SUITE_P(, TutorialRelaunched, testing::Range(0, kRelaunchStride));

class TutorialPoked : public TutorialPlay, public testing::WithParamInterface<int> {};

TEST_P(TutorialPoked, StillGetsThroughAfterTapsAndDragsAnywhere) {
  options.seed = GetParam();
  options.size.y = GetParam() % 2 ? 1280 : 1600;
  Launch();
  std::mt19937 dice(GetParam());
  const auto upTo = [&](float most) { return most * static_cast<float>(dice() % 1000) / 1000; };
  // Half of the stray taps go into the hole, where they reach the real screen.
  const auto somewhere = [&] {
    const auto hole = Screen::First("Guide/*/Clip");
    const Rect area = hole && dice() % 2 ? hole->rect : Rect{options.size * -0.5f, options.size * 0.5f};
    return area.At({upTo(1), upTo(1)});
  };
  const auto guided = [] { return Guides().IsInitialGuide || Guides().IsFirstGuide || Guides().IsSecondGuide; };
  PlayAll([&] {
    for (int taps = dice() % 12; taps > 0 && guided() && Guides().CurrentGuidingId < kReadyTalk; --taps) {
      const Vec2 point = somewhere();
      if (dice() % 8 == 0)
        game->Drag(point, somewhere(), 0.1);
      else
        game->TapAt(point);
      if (dice() % 4 == 0) game->TapAt(point);
      game->Wait(upTo(0.1f));
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialPoked, testing::Range(1, 5));

}  // namespace
}  // namespace market
