/*
 * Checks the ranking view and the card that stands between two periods. For exact places a board
 * is written straight into the manager before the view opens; the test of records gets its places
 * through the period's income instead. Cases within one test close the panel before the next
 * begins, and the card is also tried without a settlement.
 */
#include "framework/ui/UIManager.h"
#include "model/goals/PKManager.h"
#include "model/goals/RankManager.h"
#include "settlement/Panel_GameSettle.h"
#include "settlement/Panel_SwitchDate.h"
#include "settlement/SettlementTest.h"

namespace market {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Ranking : public SettlementTest {
 protected:
  // No income is sure to bring a given place, so the board is written here: `rows` lists the places around the player.
  void ShowBoard(int place, std::vector<int> rows, float leadingScore = 1000) {
    // The panel has to be on screen before OpenRankView can be called on it, and the board is
    // written between the two so that the view opens on these rows.
    Settle();
    const auto rank = [&](int no) {
      const bool self = no == place;
      // A score is the leading score divided by the place: at 1000, place 5 has 200, which is the
      // 0.2 expected of its bar.
      return Rank{no, self ? "<size=9>我的超市" : "别家", leadingScore / static_cast<float>(no), self};
    };
    auto& board = const_cast<RankBoard&>(RankManager::Instance().GetRankList());
    board = {.top = {}, .cur = {}, .self = rank(place)};
    for (int no = 1; no <= 10; ++no) board.top.push_back(rank(no));
    for (const int no : rows) board.cur.push_back(rank(no));
    UI().GetPanel<Panel_GameSettle>()->OpenRankView();
    game->Wait(2.1);
  }

  // The player's own row comes last.
  static std::vector<int> Places() {
    std::vector<int> places;
    for (const Seen& seen : Screen::All(At("Text_RankNo"))) places.push_back(std::stoi(seen.Text().value()));
    return places;
  }
  // The player's own row is RankItem_0; equal rectangles mean that it lies exactly over the given
  // slot.
  bool SelfCovers(int slot) const {
    return game->Look(At("RankItem_0")).rect == game->Look(At(Format("RankItem_{0}", slot))).rect;
  }
};

TEST_F(Ranking, TheRowsFollowThePlayersPlace) {
  ShowBoard(2, {1, 2, 3});
  // Places 1 to 3 add no Text_RankNo, so at place 2 the list has no own row at its end.
  EXPECT_THAT(Places(), ElementsAre(4, 5, 6, 7, 8));
  EXPECT_EQ(TextOf("RankItem_2/Text_RankName"), "<size=9>我的超市");
  EXPECT_TRUE(Sees("RankItem_2/Image_Arrow"));
  Discard();

  ShowBoard(5, {4, 5, 6});
  EXPECT_THAT(Places(), ElementsAre(4, 5, 6, 7, 8, 5));
  EXPECT_TRUE(SelfCovers(5));
  EXPECT_EQ(FillOf("RankItem_4/Image_Progress"), 1);
  EXPECT_FLOAT_EQ(FillOf("RankItem_0/Image_Progress"), 0.2f);
  Discard();

  // Seven rows come in and five are listed, ending with the player: slots 4 to 8 hold places 16 to
  // 20, which puts the own row over slot 8.
  ShowBoard(20, {15, 16, 17, 18, 19, 20, 21});
  EXPECT_THAT(Places(), ElementsAre(16, 17, 18, 19, 20, 20));
  EXPECT_TRUE(SelfCovers(8));
  EXPECT_FLOAT_EQ(FillOf("RankItem_4/Image_Progress"), 1 / 16.0f);
  Discard();

  // With all scores at 0, the share of the leader would be 0 divided by 0; the bar must come out
  // empty.
  ShowBoard(20, {19, 20, 21}, 0);
  EXPECT_THAT(Places(), ElementsAre(19, 20, 20));
  EXPECT_EQ(FillOf("RankItem_0/Image_Progress"), 0);
}

TEST_F(Ranking, ARiseSetsARecordThatAFallLeavesStanding) {
  const RankData& record = RankManager::Instance().Data();
  const auto settleWith = [&](double income) {
    Player().IncomeForACycle = income;
    Settle();
    SettlementSteps::ReachRanking(*game);
    EXPECT_FALSE(Sees("Text_Best/RankingNew")) << "not before the board has come in";
    game->Wait(2);
    EXPECT_THAT(Overflowing(), IsEmpty());
    return record.LastRank;
  };

  const int best = settleWith(3000);
  EXPECT_EQ(TextOf("Text_Up"), Format("本旬上升了{0}名!", RankData::kStartRank - best));
  EXPECT_TRUE(Sees("Text_Best/RankingNew") && Sees("RankItem_0/RankingNew"));
  Tap("Button_Continue");
  EXPECT_TRUE(Sees("RankView") || game->Sees("Panel_SwitchDate")) << "no empty frame comes between";
  SettlementSteps::DismissPeriodCard(*game);

  const int place = settleWith(0);
  EXPECT_EQ(TextOf("Text_Up"), Format("本旬下降了{0}名!", place - best));
  EXPECT_EQ(TextOf("Text_Best"), Format("历史最高{0}", best));
  EXPECT_FALSE(Sees("RankingNew"));
}

using PeriodCard = SettlementTest;

TEST_F(PeriodCard, WaitsTwoSecondsAndContinuesOnce) {
  int continued = 0;
  UI().ShowPanel<Panel_SwitchDate>([&](Panel_SwitchDate& card) { card.OnClickContinue = [&] { ++continued; }; });
  game->Wait(1.8);
  const PKInfo next = PKManager::Instance().GetPKInfo();
  EXPECT_EQ(game->TextOf("*/Text_PKInfo"), Format("{0}与您商战还有{1}旬", next.pk->Pk_Name, next.time));
  game->TapAt({});
  EXPECT_EQ(continued, 0);
  EXPECT_FALSE(game->Sees("Panel_SwitchDate/Content/Text_Continue"));

  // 1.8 and 0.3 seconds make 2.1, past the two-second lock. The second tap follows at once and
  // must not continue again.
  game->Wait(0.3);
  game->TapAt({});
  game->TapAt({});
  game->WaitForGone("Panel_SwitchDate", 0.5);
  EXPECT_EQ(continued, 1);

  // An Id one past the last rival leaves no battle to announce.
  PKManager::Instance().Data().Id = PKManager::kRivalCount + 1;
  game->ShowPanel("Panel_SwitchDate");
  game->Wait(2);
  EXPECT_FALSE(game->Sees("Panel_SwitchDate/Content/Image_PKInfo"));
  SettlementSteps::DismissPeriodCard(*game);
}

}  // namespace
}  // namespace market
