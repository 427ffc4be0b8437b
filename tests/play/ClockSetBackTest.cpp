// A phone's clock set back by hand, by a day or by a year, while the game runs or while it is closed: no delivery,
// stamina point or bargaining invitation then takes longer than it would have anyway.
#include "bargain/SaltFishManager.h"
#include "model/config/JsonManager.h"
#include "model/player/StaminaManager.h"
#include "play/GameTest.h"
#include "play/StockSteps.h"

namespace market {
namespace {

constexpr double kDay = 86400;

class ClockSetBackTest : public GameTest, public testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    options.step = 1.0 / 20;
    Launch().Wait(1);
  }

  static int Stamina() { return StaminaManager::Instance().CurrentStamina(); }
  static int Invitations() { return SaltFishManager::Instance().Data().GameCount; }
};

TEST_P(ClockSetBackTest, HoldsUpNothing) {
  const double back = GetParam();
  for (const bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "while closed" : "while playing");
    ASSERT_TRUE(StockSteps::OrderBoxes(*game, {{"苹果", 1}}));
    ASSERT_TRUE(StaminaManager::Instance().ConsumeStamina(1));
    ASSERT_TRUE(SaltFishManager::Instance().UseGameCount());
    const int stamina = Stamina(), invitations = Invitations();
    game->Wait(2);
    if (closed) {
      Relaunch(-back);
    } else {
      Clock::Get().ShiftWall(-back);
    }

    StockSteps::WaitForDeliveries(*game);
    EXPECT_TRUE(game->WaitUntil([&] { return Stamina() > stamina; }, Tables().GetCommonInt("StaminaRecoveryTime")));
    EXPECT_TRUE(game->WaitUntil([&] { return Invitations() > invitations; },
                                Tables().GetCommonInt("SaltFish_InviteCountdown") + 1));
    EXPECT_FALSE(game->Sees("Panel_Main/PurchaseDelivery/*"));
  }
}

INSTANTIATE_TEST_SUITE_P(Back, ClockSetBackTest, testing::Values(kDay, 400 * kDay));

}  // namespace
}  // namespace market
