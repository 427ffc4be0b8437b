// A restless player does whatever comes to hand, and the shop can still be run to the next period afterwards. With
// CHAOS_MOVES set in the environment each seed makes that many moves, and reports how long they took.
#include <chrono>
#include <filesystem>
#include <list>

#include <fmt/ranges.h>

#include "model/flow/DateManager.h"
#include "model/flow/GameManager.h"
#include "play/BattleSteps.h"
#include "play/GameTest.h"
#include "play/Prankster.h"
#include "play/SettlementSteps.h"
#include "play/Shopkeeper.h"
#include "play/TutorialPlayer.h"

namespace market {
namespace {

using Move = Prankster::Move;

// Long enough to open every panel a few times over; short enough for the sanitizers.
constexpr long kMoves = 300;

// What stands on the shop floor when nothing is open over it.
bool OnTheFloor() {
  for (const Seen& seen : Screen::All()) {
    const std::string_view panel = std::string_view(seen.path).substr(0, seen.path.find('/'));
    if (panel != "Panel_Main" && panel != "Panel_Shop" && panel != "System" && panel != "Panel_ClickEffect") {
      return false;
    }
  }
  return !Screen::First("Panel_Main/BottomBar/Button_Close");
}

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

  // By the ways out that a player would look for: a close button, a step of the settlement, the rival's call.
  void GetBackToTheFloor() {
    static constexpr std::array kWaysOut{"Close", "Exit", "Back", "Cancle", "Refuse", "IKnow", "OK",
                                         "Continue", "Confirm", "Verify", "LevelMax", "Mask", "Get"};
    for (int tries = 0; tries < 100; ++tries) {
      if (OnTheFloor()) return;
      if (game->Sees("Panel_PK")) {
        BattleSteps::AnswerCall(*game);
      } else if (game->Sees("Panel_GameSettle/Content/*UpgradeView/Image_Exp1")) {
        SettlementSteps::SpendPoints(*game);
      } else if (TutorialPlayer::CurrentStep() || game->Sees("Panel_SwitchDate")) {
        TutorialPlayer::Act(*game);
      } else if (const auto exit = WayOut(kWaysOut)) {
        prankster.Note("way out " + exit->path);
        game->Tap(*exit);
        game->Wait(0.6);
      } else {
        game->Wait(1);
      }
    }
    FAIL() << "no way back to the shop floor from " << Screen::All().back().path << "\n" << prankster.Journal();
  }

  // The first way out that the open panels offer, in the order of the names.
  static std::optional<Seen> WayOut(std::span<const char* const> names) {
    std::vector<Seen> buttons = Screen::All("*Button_*");
    std::erase_if(buttons, [](const Seen& seen) { return !seen.path.starts_with("Panel_Shop/") && !seen.Tappable(); });
    for (const char* name : names) {
      for (const Seen& button : buttons) {
        const std::string_view last = std::string_view(button.path).substr(button.path.rfind('/') + 1);
        if (last.starts_with("Button_") && last.find(name) != std::string_view::npos &&
            button.path.find("/Button_", 0) == button.path.rfind("/Button_"))
          return button;
      }
    }
    return std::nullopt;
  }

  // From whatever state the period is in.
  void PlayToTheNextPeriod() {
    const int period = DateManager::Instance().GetPeriods();
    Shopkeeper keeper(*game);
    if (GameManager::Instance().IsBeOpen()) keeper.Prepare();
    keeper.KeepShop();
    keeper.Settle();
    EXPECT_EQ(DateManager::Instance().GetPeriods(), period + 1);
    EXPECT_TRUE(GameManager::Instance().IsBeOpen());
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
  }
  if (std::getenv("CHAOS_MOVES")) {
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print("seed {}: {} moves in {:.0f} s, {} relaunches, {} kills, period {}; taps {}\n", GetParam(), moves,
               took.count(), relaunches, kills, DateManager::Instance().GetPeriods(), prankster.Tapped());
  }

  try {
    ASSERT_NO_FATAL_FAILURE(GetBackToTheFloor());
    PlayToTheNextPeriod();
  } catch (const std::exception& error) {
    FAIL() << error.what() << "\n" << prankster.Journal();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChaosTest, testing::Range(1, 5));

}  // namespace
}  // namespace market
