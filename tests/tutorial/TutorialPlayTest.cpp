// A new player gets from an empty data folder through all three chains, whatever they do on the way.
#include <filesystem>
#include <list>
#include <random>
#include <set>

#include "model/config/JsonManager.h"
#include "model/flow/GameManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/player/StaminaManager.h"
#include "model/shop/ShopManager.h"
#include "model/stock/CartManager.h"
#include "play/Cashier.h"
#include "play/FloorSteps.h"
#include "play/GameTest.h"
#include "play/PhoneSteps.h"
#include "play/SettlementSteps.h"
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
  void PlayChain(
      int chain, const std::function<void()>& meanwhile = [] {}) {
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
  // What a side button offers: the name of the unit that it leads to, or nothing.
  std::string SideButtonLabel(std::string_view side) const {
    const std::string button = Format("Panel_Shop/GoodsShelfs/Button_{0}", side);
    return game->CanTap(button) ? game->TextOf(Format("{0}/Text_{1}", button, side)) : "";
  }
  // The units to either side of one, from left to right in each zone; a normal unit stands only while it has a shelf.
  static std::pair<std::string, std::string> NeighboursOf(const std::string& unit) {
    static const std::vector<std::vector<std::string>> kZones = {{"货柜3", "货柜1", "", "货柜2", "货柜4"},
                                                                 {"货柜7", "货柜5", "", "货柜6", "货柜8"},
                                                                 {"冷冻2", "冷冻1", "", "保鲜1", "保鲜2"}};
    const auto stands = [](const std::string& name) {
      const int shelves = static_cast<int>(ShopManager::Instance().Data().Shelves(kNormalShelf).size());
      return !name.starts_with("货柜") || 2 * (name.back() - '0') <= shelves + 1;
    };
    for (const std::vector<std::string>& zone : kZones) {
      const auto at = std::ranges::find(zone, unit);
      if (at == zone.end()) continue;
      const auto next = [&](int dir) {
        int index = static_cast<int>(at - zone.begin()) + dir;
        if (index == 2) index += dir;
        return index >= 0 && index < 5 && stands(zone[index]) ? zone[index] : "";
      };
      return {next(-1), next(1)};
    }
    return {};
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
    if (step < kTask) {
      EXPECT_FALSE(game->Sees("Panel_Shop/Image_Task")) << step;
    }
    EXPECT_THAT(Overflowing(), IsEmpty()) << step;
  });
  EXPECT_EQ(shown, TableSteps());
}

INSTANTIATE_TEST_SUITE_P(, TutorialAtHeight, testing::Values(1280.0f, 1600.0f));

TEST_F(TutorialPlay, APlayerWhoLingersAtEveryStepGetsThrough) {
  Launch();
  // Here the delivery arrives unhurried.
  static constexpr int kOnTheRoad[] = {kDeliveryTalk, kFrozenSpeedUp};
  int last = 0;
  PlayAll([&] {
    const int step = StepOnScreen();
    if (std::exchange(last, step) != step && step != 0) game->Wait(std::ranges::count(kOnTheRoad, step) ? 60 : 2);
  });
}

TEST_F(TutorialPlay, APlayerWhoSquanderedTheFirstPeriodIsNotChargedForAFreezerAndGetsThrough) {
  Launch();
  ASSERT_NO_FATAL_FAILURE(PlayChain(1));
  ASSERT_NO_FATAL_FAILURE(PlayChain(2));
  // The first frozen cell can be had from the shop floor, and the list of dealers stays where it is left.
  ShopManager::Instance().UpgradeFreezing();
  ASSERT_TRUE(PhoneSteps::OpenApp(*game, "Dealer"));
  game->Drag({0, -300}, {0, 300});
  PhoneSteps::ClosePhone(*game);
  TutorialPlayer::RunFirstDay(*game);
  PlayerDataManager::Instance().Data().Money = 0;
  while (CartManager::Instance().JudgeCapacity(1)) CartManager::Instance().AddGoodToCart(kStarterGood, 1);

  std::vector<int> lit;
  ASSERT_NO_FATAL_FAILURE(PlayChain(3, [&] {
    StaminaManager::Instance().Data().Current = 0;
    if (game->Sees("Guide/*/Clip")) lit.push_back(StepOnScreen());
  }));
  EXPECT_THAT(lit, testing::IsSupersetOf({kDealerRow, kFrozenPayOrder, kColdZoneTab, kFrozenCell, kFrozenPutOn}));
  EXPECT_EQ(ShopManager::Instance().GetFreezingInfo().current, 1);
  EXPECT_TRUE(ShopManager::Instance().GetGoodsShelfGood(kFrozenGood, kFrozenShelf));
}

TEST_F(TutorialPlay, NoRowCanBeDraggedOutOfItsHole) {
  Launch();
  int last = 0;
  PlayAll([&] {
    const auto hole = Screen::First("Guide/*/Clip");
    const int step = StepOnScreen();
    if (!hole || !game->Sees("Guide/*/Hand") || step == kSpeedUp || step == kFrozenSpeedUp) return;
    if (std::exchange(last, step) == step) return;
    game->Wait(0.5);
    game->Down(hole->node->CanvasRect().Center());
    game->Move({0, hole->rect.Center().y > 0 ? -630.0f : 630.0f});
    game->Wait(2);
    game->Up({0, hole->rect.Center().y > 0 ? -630.0f : 630.0f});
    EXPECT_EQ(StepOnScreen(), step);
  });
}

// The hole over a cell at the edge of the screen lies partly under a side button's reach.
TEST_F(TutorialPlay, ATapAtTheEdgeOfTheHoleReachesTheCellAndNotTheNextUnit) {
  Launch();
  ASSERT_NO_FATAL_FAILURE(PlayChain(1));
  ASSERT_NO_FATAL_FAILURE(PlayChain(2));
  TutorialPlayer::RunFirstDay(*game);
  const auto lit = [] { return StepOnScreen() == kFrozenCell && Screen::First("Guide/*/Clip"); };
  ASSERT_TRUE(TutorialPlayer::FollowUntil(*game, lit));

  game->Wait(1);
  const Rect hole = Screen::First("Guide/*/Clip")->rect;
  game->TapAt(hole.min + Vec2{4, 16});
  EXPECT_TRUE(game->WaitUntil([] { return StepOnScreen() == kFrozenPutOn; }, 5)) << "now at " << StepOnScreen();
}

// As it was once played in the window: the opening story left to turn by itself but for one tap while a slide is still
// being written, both dealer points on the first dealer, and the period card taken at a tap.
TEST_F(TutorialPlay, TheStoryIsToldOnceWhateverTheNextPeriodBringsUp) {
  Launch();
  bool tapped = false;
  ASSERT_NO_FATAL_FAILURE(PlayChain(1, [&] {
    while (game->Sees("Guide/GuideCanvas/Show/Cartoon*")) {
      if (!tapped && game->Sees("Guide/GuideCanvas/Show/Cartoon2")) {
        tapped = true;
        game->Wait(0.8);
        game->TapAt({});
      }
      game->Wait(0.1);
    }
  }));
  ASSERT_NO_FATAL_FAILURE(PlayChain(2));

  Cashier::OpenCheckstand(*game);
  for (double waited = 0; !game->CanTap("Panel_Main/*/Button_Settle") && waited < 300; ++waited) {
    if (Cashier::QueueLength(*game) > 0) Cashier::ServeCustomer(*game);
    game->Wait(1.5);
  }
  game->Tap("Panel_Main/*/Button_Settle");
  SettlementSteps::ReadStatement(*game);
  SettlementSteps::LeaveStatement(*game);
  const std::string allocation = "Panel_GameSettle/Content/*UpgradeView/";
  const auto addButton = [&](size_t row) {
    std::vector<Seen> buttons = Screen::All(allocation + "*/Button_Add");
    std::ranges::sort(buttons, std::greater{}, [](const Seen& button) { return button.rect.Center().y; });
    return buttons.at(row);
  };
  for (const std::vector<size_t>& rows : {std::vector<size_t>{0, 0}, std::vector<size_t>{0, 1}}) {
    for (const size_t row : rows) {
      game->Tap(addButton(row));
      game->Wait(1.5);
    }
    game->Tap(allocation + "Button_Verify");
    game->Wait(1.5);
    if (game->Sees("Panel_GameSettle/Content/GoodUnlockView"))
      game->Tap("Panel_GameSettle/Content/GoodUnlockView/Button_Continue");
    game->Wait(1.5);
  }
  game->TapWhenReady("Panel_GameSettle/Content/RankView/Button_Continue");
  SettlementSteps::DismissPeriodCard(*game);
  game->Wait(1.5);

  std::vector<std::string> steps;
  for (const Node* step : Screen::First("Guide/GuideCanvas/Show")->node->Children()) {
    if (step->ActiveInTree()) steps.push_back(step->Name());
  }
  EXPECT_THAT(steps, testing::ElementsAre("TalkCheer"));
  EXPECT_EQ(Guides().CurrentGuidingId, kChain3);
  ASSERT_NO_FATAL_FAILURE(PlayChain(3));
}

// Outside the first chain the side buttons lead on, as in any other period, whenever no step holds the screen.
TEST_F(TutorialPlay, TheSideButtonsNameTheNeighboursWheneverNoStepIsOnScreen) {
  Launch();
  ASSERT_NO_FATAL_FAILURE(PlayChain(1));
  std::set<std::string> visited;
  const auto look = [&] {
    const std::string unit = FloorSteps::UnitOnView();
    const auto reached = [](const Seen& tab) { return tab.FindReach().point.has_value(); };
    const bool floorTakesTaps = std::ranges::any_of(Screen::All("Panel_Shop/ZoneSwitch/Button_*"), reached);
    if (StepOnScreen() || unit.empty() || !floorTakesTaps) return;
    visited.insert(unit);
    const auto [left, right] = NeighboursOf(unit);
    EXPECT_EQ(SideButtonLabel("Left"), left) << unit << " after " << Guides().CurrentGuidingId;
    EXPECT_EQ(SideButtonLabel("Right"), right) << unit << " after " << Guides().CurrentGuidingId;
  };
  ASSERT_NO_FATAL_FAILURE(PlayChain(2, look));
  TutorialPlayer::RunFirstDay(*game);
  ASSERT_NO_FATAL_FAILURE(PlayChain(3, look));
  EXPECT_THAT(visited, testing::Contains("冷冻1"));
}

// After the frozen cell is filled the shelves stay on the freezer until the doors open, and dragging is still locked.
TEST_F(TutorialPlay, BetweenTheLastLessonsThePlayerWalksFromTheFreezerByTheSideButtons) {
  Launch();
  ASSERT_NO_FATAL_FAILURE(PlayChain(1));
  ASSERT_NO_FATAL_FAILURE(PlayChain(2));
  TutorialPlayer::RunFirstDay(*game);
  const auto ready = [] { return Guides().CurrentGuideTriggerId() == kReadyTalk && !TutorialPlayer::CurrentStep(); };
  ASSERT_TRUE(TutorialPlayer::FollowUntil(*game, ready));
  game->Wait(1);
  ASSERT_EQ(FloorSteps::UnitOnView(), "冷冻1");

  using FloorSteps::Side;
  const std::pair<Side, std::string> walk[] = {{Side::Left, "冷冻2"}, {Side::Right, "冷冻1"}, {Side::Right, "保鲜1"}};
  for (const auto& [side, unit] : walk) {
    EXPECT_TRUE(FloorSteps::GoToNextUnit(*game, side));
    EXPECT_EQ(FloorSteps::UnitOnView(), unit);
  }
  ASSERT_NO_FATAL_FAILURE(PlayChain(3));
  EXPECT_THAT(Guides().CompleteGuideId(), testing::Contains(kFarewellTalk));
}

// Each relaunch replays the chain so far, so one run takes only every so many steps, and all runs together every step.
constexpr int kRelaunchStride = 3;

class TutorialRelaunched : public TutorialPlay, public testing::WithParamInterface<int> {};

TEST_P(TutorialRelaunched, StillGetsThrough) {
  Launch();
  int furthest = 0;
  PlayAll([&] {
    if (StepOnScreen() <= furthest) return;
    furthest = StepOnScreen();
    const std::vector<int> steps = TableSteps();
    if ((std::ranges::find(steps, furthest) - steps.begin()) % kRelaunchStride == GetParam()) Relaunch();
  });
}

INSTANTIATE_TEST_SUITE_P(, TutorialRelaunched, testing::Range(0, kRelaunchStride));

class TutorialPoked : public TutorialPlay, public testing::WithParamInterface<int> {
 protected:
  bool OneIn(unsigned times) { return dice() % times == 0; }
  float UpTo(float most) { return most * static_cast<float>(dice() % 1000) / 1000; }

  // Half of the stray touches go into the hole, where they reach the real screen.
  Vec2 Somewhere() {
    const auto hole = Screen::First("Guide/*/Clip");
    const Rect area = hole && OneIn(2) ? hole->rect : Rect{options.size * -0.5f, options.size * 0.5f};
    return area.At({UpTo(1), UpTo(1)});
  }

  void Poke() {
    const Vec2 point = Somewhere();
    OneIn(8) ? game->Drag(point, Somewhere(), 0.1) : game->TapAt(point);
    if (OneIn(4)) game->TapAt(point);
    game->Wait(UpTo(0.1f));
  }

  // Starts again from what was on disk at this moment, without the save that quitting makes.
  void KillAndRelaunch() {
    const TempFolder& remains = folders.emplace_back();
    std::filesystem::copy(options.dataFolder, remains.Path(), std::filesystem::copy_options::recursive);
    options.dataFolder = remains.Path();
    Relaunch(UpTo(100));
  }

  void TearDown() override { game.reset(); }

  std::mt19937 dice{static_cast<unsigned>(GetParam())};
  std::list<TempFolder> folders;
};

TEST_P(TutorialPoked, StillGetsThroughAfterStrayTouchesAndKills) {
  options.seed = GetParam();
  options.size.y = GetParam() % 2 ? 1280 : 1600;
  Launch();
  // Between the chains, and after the last lesson, the player is free to wander off.
  const auto guided = [] {
    const GuideManager& guides = Guides();
    return (guides.IsInitialGuide || guides.IsFirstGuide || guides.IsSecondGuide) &&
           guides.CurrentGuidingId < kReadyTalk;
  };
  PlayAll([&] {
    for (unsigned pokes = dice() % 12; pokes > 0 && guided(); --pokes) Poke();
    if (OneIn(60)) KillAndRelaunch();
  });
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialPoked, testing::Range(1, 5));

}  // namespace
}  // namespace market
