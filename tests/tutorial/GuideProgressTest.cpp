// The real table, and what a launch makes of saved progress.
#include "engine/text/Text.h"
#include "framework/assets/ResourcesManager.h"
#include "framework/save/SavedRecords.h"
#include "framework/ui/UIManager.h"
#include "model/config/JsonManager.h"
#include "model/flow/DateManager.h"
#include "model/flow/GameManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/shop/ShopManager.h"
#include "model/stock/CartManager.h"
#include "play/GameTest.h"
#include "play/TutorialPlayer.h"
#include "tutorial/GuideManager.h"

namespace market {
namespace {

using namespace GuideIds;

// The tests on saved progress set up a shop, start the game a second time and compare what that
// launch keeps, takes back or begins again.
class GuideResume : public GameTest {
 protected:
  // A shop that was started over shows by holding some other sum. A whole number of this size is
  // exact even in a float, so EXPECT_EQ may compare it.
  static constexpr double kSavings = 4321;

  // A shop with some savings and a stocked freezer, closed and opened again with this progress.
  void RelaunchAt(int checkpoint, const std::string& completed, int period, int level = 2,
                  GameShopState state = GameShopState::BeOpen) {
    Launch();
    DateManager::Instance().Date() = GameDate::FromNumber(period);
    Player().Money = kSavings;
    Player().Level = level;
    // At level 0 the frozen cell is locked, so the upgrade comes before the goods are put on it.
    ShopManager::Instance().UpgradeFreezing();
    const CellPtr cell = ShopManager::Instance().Data().Cells(kFrozenShelf).front();
    ShopManager::Instance().AddGoodToShelf(kFrozenGood, 3, cell->GoodsShelfId, cell->PositionId, kFrozenShelf);
    GameManager::Instance().ChangeShopState(state);
    // Progress goes straight into the saved keys and goes in last, so the next launch reads these
    // values whatever the calls above have stored.
    Prefs::SetInt(PrefKeys::CurrentGuideIdKey, checkpoint);
    Prefs::SetString(PrefKeys::CompleteGuideIdKey, completed);
    Relaunch().Wait(0.5);
  }

  static int FreezerLevel() { return ShopManager::Instance().Data().FreezingLevel; }
  // One flag for each chain: IsInitialGuide stands for the first, IsFirstGuide for the second and
  // IsSecondGuide for the third.
  static bool AnyChain() { return Guides().IsInitialGuide || Guides().IsFirstGuide || Guides().IsSecondGuide; }
};

TEST_F(GuideResume, EveryRowLeadsSomewhereAndItsWordsFitItsNode) {
  options.veteran = false;
  Launch();
  const Node& pool = UI().GetCurGroup(E_UI_Layer::Mid).Find("Guide/GuideCanvas/Pool");
  for (const Guide& guide : JsonManager::Instance().Guides()) {
    SCOPED_TRACE(guide.Id);
    // A row either ends its run with 0 or less, or names an existing row with a higher id, so
    // following Next can never loop.
    EXPECT_TRUE(guide.Next <= 0 || (guide.Next > guide.Id && FindGuide(guide.Next)));
    EXPECT_TRUE(FindGuide(guide.TriggerId) && ChainOf(guide.TriggerId) == ChainOf(guide.Id));
    const Node* step = pool.TryFind(guide.NodeName);
    // An ASSERT, since the lines below go through this pointer.
    ASSERT_TRUE(step);
    for (const char* path : {"Image_TalkBg/Text_Talk", "Hint/Text_Hint"}) {
      if (!step->TryFind(path)) continue;
      step->Find<Text>(path).SetText(guide.GuideDesc);
      EXPECT_FALSE(step->Find<Text>(path).Overflows());
    }
    if (guide.Sound.empty()) continue;
    EXPECT_TRUE(ResourcesManager::Load<Asset>("Assets/Arts/AudioClip/Sounds/" + guide.Sound));
  }
}

TEST_F(GuideResume, AnInterruptedFirstChainStartsOver) {
  options.veteran = false;
  Launch();
  // Stops part-way through the first chain, so that the relaunch finds it unfinished.
  ASSERT_TRUE(TutorialPlayer::FollowUntil(*game, [] { return Guides().CurrentGuidingId == kEmptyCellTalk; }));
  Relaunch();
  EXPECT_EQ(Guides().CurrentGuidingId, kChain1);
  EXPECT_TRUE(Guides().IsInitialGuide);
  EXPECT_EQ(Player().Level, 0);
}

// Of the saved ids only 10702 survives: it belongs to the first chain, while 20101 and 20202
// belong to the one that is played again.
TEST_F(GuideResume, AnInterruptedSecondChainStartsOverWithANewShop) {
  RelaunchAt(kAddBox2, R"({"list":[10702,20101,20202]})", 1);
  EXPECT_EQ(Guides().CurrentGuidingId, kChain2);
  EXPECT_TRUE(Guides().IsFirstGuide);
  EXPECT_THAT(Guides().CompleteGuideId(), testing::ElementsAre(10702));
  EXPECT_NE(Player().Money, kSavings);
}

// Starting over puts the freezer back to level 0, which locks the cell that held three pieces;
// they turn up in the cart instead of being lost.
TEST_F(GuideResume, AnInterruptedThirdChainLocksTheFreezerAndKeepsItsGoods) {
  RelaunchAt(kChain3, R"({"list":[21002,30101,30102]})", 2);
  EXPECT_EQ(Guides().CurrentGuidingId, kChain3);
  EXPECT_TRUE(Guides().IsSecondGuide);
  EXPECT_EQ(FreezerLevel(), 0);
  EXPECT_TRUE(ShopManager::Instance().Data().Cells(kFrozenShelf).front()->Lock);
  EXPECT_EQ(CartManager::Instance().GetGoodData(kFrozenGood)->GoodCount, 3);
}

// Unlike a break earlier in the third chain, one at kReadyTalk is picked up at the same step, and
// the freezer stays at level 1.
TEST_F(GuideResume, TheLastWordsAreResumedAndTakeTheOverlayWithThem) {
  RelaunchAt(kReadyTalk, R"({"list":[30405,30501]})", 2);
  EXPECT_EQ(Guides().CurrentGuidingId, kReadyTalk);
  EXPECT_EQ(FreezerLevel(), 1);
  const auto idle = [] { return !TutorialPlayer::CurrentStep(); };
  ASSERT_TRUE(TutorialPlayer::FollowUntil(*game, idle));
  Guides().TriggerGuide(kFarewellTalk);
  ASSERT_TRUE(TutorialPlayer::FollowUntil(*game, idle));
  EXPECT_FALSE(game->Sees("Guide"));
  EXPECT_EQ(Prefs::GetInt(PrefKeys::CurrentGuideIdKey), kAllDone);
}

// The list breaks off before its closing brackets and cannot be parsed. That costs one logged
// error, but the level stays at 2 and no chain starts.
TEST_F(GuideResume, ADamagedListDoesNotMakeANewPlayer) {
  RelaunchAt(kAllDone, R"({"list":[101)", 3);
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  EXPECT_FALSE(AnyChain());
  EXPECT_EQ(Player().Level, 2);
  // Nor does the next start, which finds the list made again.
  Relaunch().Wait(0.5);
  EXPECT_FALSE(AnyChain());
  EXPECT_EQ(Player().Level, 2);
  // The unreadable text is kept under a key of its own, which the second start has not
  // overwritten.
  EXPECT_EQ(Prefs::GetString(PrefKeys::CompleteGuideIdKey + std::string(".damaged")), R"({"list":[101)");
}

struct Untouched {
  const char* name;
  int checkpoint;
  const char* completed;
  int period, level;
  GameShopState state;
  int checkpointAfter;

  // PrintToStringParamName makes the test's name from this output, so each name must be unique and
  // hold only letters, digits or underscores.
  friend void PrintTo(const Untouched& c, std::ostream* out) { *out << c.name; }
};

// WithParamInterface rather than TestWithParam, because GuideResume already brings in
// testing::Test and a second copy of that base would be ambiguous.
class GuideLeavesTheShopAlone : public GuideResume, public testing::WithParamInterface<Untouched> {};

TEST_P(GuideLeavesTheShopAlone, When) {
  const Untouched& c = GetParam();
  RelaunchAt(c.checkpoint, c.completed, c.period, c.level, c.state);
  EXPECT_EQ(Player().Money, kSavings);
  EXPECT_EQ(FreezerLevel(), 1);
  EXPECT_EQ(Guides().CurrentGuideTriggerId(), c.checkpointAfter);
  EXPECT_FALSE(AnyChain());
  // Even a direct trigger shows nothing while no chain is running.
  Guides().TriggerGuide(kRestockTalk);
  EXPECT_FALSE(TutorialPlayer::CurrentStep());
}

constexpr char kSome[] = R"({"list":[20101,20303]})";
constexpr auto kShut = GameShopState::BeOpen, kOpen = GameShopState::Opening;

// The second and third rows share the checkpoint kChain2: open doors in period 1 move it on to
// kChain3, while period 3 moves it to kAllDone. Level 5 gives kAllDone even from kChain1 in period
// 1.
INSTANTIATE_TEST_SUITE_P(, GuideLeavesTheShopAlone,
                         testing::Values(Untouched{"ChainThreeIsStillToCome", kChain3, kSome, 1, 2, kShut, kChain3},
                                         Untouched{"TheDoorsAreAlreadyOpen", kChain2, kSome, 1, 2, kOpen, kChain3},
                                         Untouched{"BothPeriodsHavePassed", kChain2, kSome, 3, 2, kShut, kAllDone},
                                         Untouched{"ThePlayerIsAtLevelFive", kChain1, "", 1, 5, kShut, kAllDone}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace market
