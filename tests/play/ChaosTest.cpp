// A restless player does whatever comes to hand, and the shop can still be run to the next period afterwards. With
// CHAOS_MOVES set in the environment each seed makes that many moves, and reports how long they took.
#include <chrono>
#include <filesystem>
#include <list>

#include <fmt/ranges.h>

#include "model/flow/DateManager.h"
#include "model/flow/GameManager.h"
#include "play/GameTest.h"
#include "play/Prankster.h"
#include "play/Shopkeeper.h"

namespace market {
namespace {

using Move = Prankster::Move;

// Long enough to open every panel a few times over; short enough for the sanitizers.
constexpr long kMoves = 300;

class ChaosTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    options.seed = GetParam();
    options.size.y = GetParam() % 2 ? 1280 : 1600;
    Launch().Wait(1);
  }

  void TearDown() override { game.reset(); }

  static long Moves() {
    const char* moves = std::getenv("CHAOS_MOVES");
    return moves ? std::atol(moves) : kMoves;
  }

  // Starts again from what is on disk at this moment, without the save that quitting makes.
  void KillAndRelaunch() {
    const TempFolder& remains = folders.emplace_back();
    std::filesystem::copy(options.dataFolder, remains.Path(), std::filesystem::copy_options::recursive);
    options.dataFolder = remains.Path();
    if (folders.size() > 2) folders.pop_front();
    Relaunch(prankster.UpTo(100));
  }

  void MakeMove() {
    switch (const Move move = prankster.Draw()) {
      case Move::Relaunch:
        prankster.Note("relaunch");
        ++relaunches;
        Relaunch(prankster.UpTo(3600));
        break;
      case Move::Kill:
        prankster.Note("kill");
        ++kills;
        KillAndRelaunch();
        break;
      default: prankster.Play(*game, move);
    }
  }

  int relaunches = 0, kills = 0;
  Prankster prankster{static_cast<std::uint64_t>(GetParam())};
  std::list<TempFolder> folders;
};

TEST_P(ChaosTest, AfterAnythingAPlayerMightDoTheShopStillRunsToTheNextPeriod) {
  const auto start = std::chrono::steady_clock::now();
  const long moves = Moves();
  for (long move = 0; move < moves; ++move) {
    try {
      MakeMove();
    } catch (const std::exception& error) {
      FAIL() << error.what() << "\n" << prankster.Journal();
    }
    if (const auto errors = log.TakeErrors(); !errors.empty()) {
      FAIL() << errors.front() << "\n" << prankster.Journal();
    }
    if (moves > kMoves && (move + 1) % 50000 == 0) {
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      fmt::print("seed {}: {} moves in {:.0f} s\n", GetParam(), move + 1, took.count());
      std::fflush(stdout);
    }
  }
  if (std::getenv("CHAOS_MOVES")) {
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print("seed {}: {} moves in {:.0f} s, {} relaunches, {} kills, period {}; taps {}\n", GetParam(), moves,
               took.count(), relaunches, kills, DateManager::Instance().GetPeriods(), prankster.Tapped());
  }

  try {
    Shopkeeper keeper(*game);
    ASSERT_TRUE(keeper.ReturnToFloor()) << "no way back from " << Screen::All().back().path << "\n"
                                        << prankster.Journal();
    const int period = DateManager::Instance().GetPeriods();
    keeper.FinishPeriod();
    EXPECT_EQ(DateManager::Instance().GetPeriods(), period + 1);
    EXPECT_TRUE(GameManager::Instance().IsBeOpen());
  } catch (const std::exception& error) {
    FAIL() << error.what() << "\n" << prankster.Journal();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChaosTest, testing::Range(1, 5));

}  // namespace
}  // namespace market
