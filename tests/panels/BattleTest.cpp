/*
 * Plays a battle with a rival from the ringing phone to the win or loss panel. Meet writes the
 * rival and the date into the running game and starts it again, which brings up the call; the
 * tests then answer it and take or refuse the handicap. CloseShopWith fixes the player's score and
 * closes the shop, and the result panel has to come before the period's settlement.
 */
#include <fstream>

#include "framework/audio/MusicManager.h"
#include "framework/audio/Sounds.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "model/config/JsonManager.h"
#include "model/flow/DateManager.h"
#include "model/flow/GameManager.h"
#include "model/goals/PKManager.h"
#include "model/player/PlayerDataManager.h"
#include "panels/battle/Panel_PK.h"
#include "play/BattleSteps.h"
#include "play/GameTest.h"

namespace market {
namespace {

using BattleSteps::Outcome;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kTalk = "Panel_PK/Content/Talk/", kCard = "Panel_PK/Content/Button_PKInfo";
const std::string kWin = "Panel_PKResult/Content/Image_Success/", kLoss = "Panel_PKResult/Content/Image_Fail/";

class BattleTest : public GameTest {
 protected:
  void SetUp() override { Launch(); }

  static PKData& Battle() { return PKManager::Instance().Data(); }

  // Looks through the sounds now playing for the ringtone's name within a clip's location, so it
  // stays false while the clip is still loading.
  static bool Rings() {
    return std::ranges::any_of(MusicManager::Instance().PlayingSounds(), [](const AudioSource* sound) {
      return sound->Clip()->location.find(Sounds::kRivalCalls) != std::string::npos;
    });
  }

  // Starts the game again in the period in which that rival is due.
  const Pk& Meet(int id, int lostBefore = 0) {
    // These go into the live data before the relaunch, which has to find them there. A lostBefore
    // above zero makes the rival one who has been heard already, whose taunts can be skipped.
    Battle().Id = id;
    Battle().PKCount = lostBefore;
    DateManager::Instance().Date() = GameDate::FromNumber(Tables().GetPk(id)->Pk_Time);
    Relaunch().WaitFor("Panel_PK");
    // Looked up afresh, because the relaunch may have loaded other tables, as it does in the empty
    // taunt test.
    return *Tables().GetPk(id);
  }

  void CloseShopWith(double score) {
    // Set before the shop closes, since the result is decided by comparing this score with the
    // rival's target.
    Battle().PlayerProgress = score;
    GameManager::Instance().BeSettle();
    game->TapWhenReady("Panel_Main/ShopState/Button_Settle");
    game->Wait(2.5);
    EXPECT_THAT(Overflowing(), IsEmpty());
    // The settlement must wait until the result has been passed.
    EXPECT_FALSE(game->Sees("Panel_GameSettle"));
  }
};

TEST_F(BattleTest, ThePhoneRingsUntilASwipeToTheRightAndTheTauntsComeOneByOne) {
  const Pk& rival = Meet(1);
  const double coins = Player().Money;
  game->Wait(1);
  const Vec2 handle = game->Look("Panel_PK/*Image_Drag").rect.At({0.5f, 0.5f});
  // Neither a tap on the handle nor a drag to the left answers the call, so it still rings ten
  // seconds later.
  game->TapAt(handle);
  game->Drag(handle, handle - Vec2{150, 0});
  game->Wait(10);
  EXPECT_TRUE(Rings());

  BattleSteps::PickUp(*game);
  EXPECT_FALSE(Rings());
  // Late enough for the second taunt, too early for the third and for the buttons that follow.
  game->Wait(1.4);
  EXPECT_EQ(game->TextOf(kTalk + "*Text_Talk2"), rival.TrashTalk2);
  for (const char* later : {"Image_Talk3", "Button_Hurt", "Button_SpeedUp"}) EXPECT_FALSE(game->Sees(kTalk + later));

  game->TapWhenReady(kTalk + "Button_Hurt");
  game->TapWhenReady(kCard);
  game->WaitForGone("Panel_PK");
  // Accepting the taunt brings the handicap and pays nothing.
  EXPECT_TRUE(Battle().PlayerDebuff);
  EXPECT_EQ(Player().Money, coins);
  EXPECT_FALSE(BattleSteps::AnswerCall(Relaunch())) << "a rival calls once for a battle";
}

TEST_F(BattleTest, ARivalHeardBeforeCanBeSkippedAndRefusingPaysOnceAndLiftsTheHandicap) {
  const Pk& rival = Meet(2, 1);
  const double coins = Player().Money;
  BattleSteps::PickUp(*game);
  game->Tap(kTalk + "Button_SpeedUp");
  // At the normal pace even the third taunt is not there after 1.4 seconds; skipping shows the
  // fourth within 0.4.
  game->Wait(0.4);
  EXPECT_TRUE(game->Sees(kTalk + "Image_Talk4"));

  // The point is found once and tapped twice, because the button may be gone by the second tap.
  // The reward must still be paid a single time.
  const Vec2 refuse = *game->Look(kTalk + "Button_Refuse").FindReach().point;
  game->TapAt(refuse);
  game->TapAt(refuse);
  game->Wait(0.5);
  EXPECT_EQ(Player().Money, coins + rival.VideoReward);
  EXPECT_FALSE(Battle().PlayerDebuff);
  EXPECT_EQ(game->TextOf(kCard + "/Text_PKTaget"), Util::FormatNumber(rival.Pk_PlayerTarget, 2));

  game->Tap(kCard);
  CloseShopWith(0);
  EXPECT_TRUE(game->Sees(kLoss + "FailEnemy"));
  // The income line belongs to the handicap, which refusing has lifted, so a loss without it
  // leaves the line out.
  EXPECT_FALSE(game->Sees(kLoss + "Text_CurrentIncome"));
}

TEST_F(BattleTest, ClosingTheCallSilencesItEvenBeforeTheRingtoneHasLoaded) {
  // Zero closes the call before the ringtone can have loaded, one second while it may be ringing.
  for (const double ringFor : {0.0, 1.0}) {
    UI().ShowPanel<Panel_PK>();
    ASSERT_TRUE(game->WaitUntil([] { return UI().GetPanel<Panel_PK>() != nullptr; }));
    game->Wait(ringFor);
    UI().GetPanel<Panel_PK>()->Close();
    // Gives a clip that finishes loading late the chance to start playing, which is the failure
    // looked for.
    game->Wait(1);
    EXPECT_FALSE(Rings()) << ringFor;
  }
}

TEST_F(BattleTest, AnEmptyTauntShowsNoBubble) {
  const TempFolder tables;
  std::vector<Pk> rivals = Tables().Rows<Pk>();
  rivals.front().TrashTalk2.clear();
  // The unnamed stream closes at the end of this statement, so the file is complete before Meet
  // relaunches and reads it.
  std::ofstream(tables / "Pk.json") << ToJson(rivals);
  options.tablesFolder = tables.Path();
  Meet(1);
  BattleSteps::PickUp(*game);
  // The button comes after the taunts, so by now a bubble for the empty one would have appeared.
  game->WaitFor(kTalk + "Button_Hurt");
  EXPECT_FALSE(game->Sees(kTalk + "Image_Talk2"));
  EXPECT_TRUE(game->Sees(kTalk + "Image_Talk3"));
}

TEST_F(BattleTest, AWinBringsOnTheNextRivalAndThenTheSettlement) {
  const Pk& rival = Meet(3);
  const Pk& next = *Tables().GetPk(4);
  ASSERT_TRUE(BattleSteps::AnswerCall(*game));
  // Reaching the target exactly is already a win; the loss test stops one short of it.
  CloseShopWith(rival.Pk_PlayerTarget);
  EXPECT_EQ(game->TextOf(kWin + "*Text_SuccessName"), rival.Pk_Name);
  EXPECT_EQ(game->TextOf(kWin + "Text_PKSuccessTarget"), Util::FormatNumber(rival.Pk_PlayerTarget, 2));
  EXPECT_THAT(game->TextOf(kWin + "*Text_Change"), HasSubstr("登场的是" + next.Pk_Name));
  EXPECT_EQ(game->TextOf(kWin + "*Text_NextRank"), "排行榜老七");
  EXPECT_EQ(game->TextOf(kWin + "*Text_NextDate"), Format("{0}旬后开启商战", next.Pk_Time));
  EXPECT_EQ(BattleSteps::PassResult(*game), Outcome::Won);
  game->WaitFor("Panel_GameSettle");
}

TEST_F(BattleTest, BeatingTheLastRivalEndsTheSeries) {
  // The last rival has no successor, so the panel shows the champion in place of the next
  // opponent.
  const Pk& rival = Meet(PKManager::kRivalCount);
  BattleSteps::PickUp(*game);
  game->TapWhenReady(kTalk + "Button_Hurt");
  game->Wait(0.5);
  // A target in the tens of thousands is not rounded to a whole 万.
  for (const std::string& target : {kCard + "/Text_PKTaget", std::string("Panel_Main/*/Text_Target")}) {
    EXPECT_EQ(game->TextOf(target), Util::FormatNumber(rival.Pk_PlayerTarget, 2));
  }
  game->Tap(kCard);
  CloseShopWith(rival.Pk_PlayerTarget);
  EXPECT_EQ(game->TextOf(kWin + "*Text_SuccessName"), rival.Pk_Name);
  EXPECT_TRUE(game->Sees(kWin + "Champion"));
  EXPECT_FALSE(game->Sees(kWin + "Image_Next"));
  EXPECT_EQ(BattleSteps::PassResult(*game), Outcome::Won);
}

TEST_F(BattleTest, ALossShowsTheTauntAndWhatTheHandicapLeftOfTheIncome) {
  const Pk& rival = Meet(2);
  ASSERT_TRUE(BattleSteps::AnswerCall(*game));
  // Set after the call and before closing, so that the panel works from a known income: 200 less
  // 10% is 180.
  Player().IncomeForACycle = 200;
  CloseShopWith(rival.Pk_PlayerTarget - 1);
  EXPECT_EQ(game->TextOf(kLoss + "*Text_FailTalk"), rival.TrashTalk);
  EXPECT_EQ(game->TextOf(kLoss + "Text_CurrentIncome"), "本旬流水降低10%为180");
  EXPECT_EQ(BattleSteps::PassResult(*game), Outcome::Lost);
  game->WaitFor("Panel_GameSettle");
}

}  // namespace
}  // namespace market
