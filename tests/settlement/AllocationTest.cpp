/*
 * Checks the two settlement views where points are spent, first on dealers and then on types of
 * goods. The tests on screen set the number of points first, which starts the game afresh, and
 * then, where a level must rise, put a row just below it in the model and settle. Taps move a
 * preview; model data held by reference shows what the confirmation has written.
 */
#include <set>

#include "model/goods/Progression.h"
#include "settlement/SettlementTest.h"
#include "settlement/points/UpgradeData.h"

namespace market {
namespace {

using namespace SettlementSteps;
using testing::IsEmpty;
using testing::SizeIs;

class Allocation : public SettlementTest {
 protected:
  // Every settlement grants that many points of each kind.
  void Grant(const std::string& points) {
    // UseConstants passes over a name that no row has, so these keys must match the table letter
    // for letter. It also restarts the game, so the tests arrange the model after this call.
    UseConstants({{"DealerFavorability_Paragraph", "100"},
                  {"DealerFavorability_Point", points},
                  {"GoodsPricLevele_Paragraph", "100"},
                  {"GoodsPriceLevel_Point", points}});
  }

  // Of the first row. Leaves it one point short of its next level.
  static DealerData& DealerAboutToRise(int level) {
    DealerData& dealer = *DealerManager::Instance().GetDealerData(1);
    dealer.Level = level;
    dealer.Exp = static_cast<float>(NextNeed<DealerFavorability>(1, level)) - 1;
    return dealer;
  }

  static std::vector<std::string> Texts(std::string_view path) {
    std::vector<std::string> texts;
    for (const Seen& seen : Screen::All(At(path))) texts.push_back(seen.Text().value());
    return texts;
  }
  bool Toast(std::string_view words) const { return game->SeesText(words, "System"); }
};

TEST_F(Allocation, ThePreviewIsWhatTheModelGivesWhateverTheRounding) {
  for (int playerLevel = 1; playerLevel <= 60; ++playerLevel) {
    for (int tenths = 0; tenths < 20; ++tenths) {
      const DealerData saved{.Level = 6, .Exp = static_cast<float>(tenths) / 10};
      UpgradeData preview(1, saved.Level, saved.Exp, NextNeed<DealerFavorability>);
      for (int points = 1; points <= 5; ++points) {
        // The preview grows by one point at a time, while the model is given the whole sum at
        // once, starting from a fresh copy. Float sums taken in steps could end on the other side
        // of a threshold, hence the tenths.
        preview.AddExp(ExpPerPoint(playerLevel));
        DealerData applied = saved;
        GainExp<DealerFavorability>(applied, 1, preview.AddTotalExp, [] {});
        ASSERT_EQ(preview.CurrentLevel, applied.Level) << playerLevel << ", " << saved.Exp << ", " << points;
      }
    }
  }
}

TEST_F(Allocation, PointsOnlyMoveThePreviewUntilAllArePlacedAndConfirmed) {
  Grant("2");
  const DealerData& dealer = DealerAboutToRise(5);
  // The need is one more than the saved experience here: 49 of 50 would fill 0.98 of the bar.
  const float savedExp = dealer.Exp, savedFill = savedExp / (savedExp + 1);
  SettleUpToDealers();
  EXPECT_THAT(Screen::All(At("Image_Exp*Bg")), SizeIs(2));
  EXPECT_THAT(Overflowing(), IsEmpty());

  Tap("Row_1/Button_Add");
  Tap("Button_Verify");
  game->Wait(1);
  EXPECT_TRUE(Toast("还有未分配完的好感度，无法升级"));
  EXPECT_EQ(TextOf("Row_1/Text_DealerLv"), "6级");
  EXPECT_TRUE(Sees("Row_1/Image_LvUp"));
  EXPECT_EQ(dealer.Level, 5);

  Tap("Row_1/Button_Add");
  Tap("Button_Reset");  // while the bar is moving
  game->Wait(1);
  EXPECT_EQ(TextOf("Row_1/Text_DealerLv"), "5级");
  EXPECT_FLOAT_EQ(FillOf("Row_1/*/BehindProgress"), savedFill);
  EXPECT_FALSE(Sees("Row_1/Image_LvUp"));

  for (int taps = 0; taps < 3; ++taps) Tap("Row_1/Button_Add");
  game->Wait(0.6);
  EXPECT_TRUE(Toast("骚瑞，好感度已分配完！"));
  Tap("Button_Verify");
  EXPECT_EQ(dealer.Level, 6);
  // One unit pays for the missing step and the rest is carried over: at 10 per point, 20 comes in
  // and 19 remains.
  EXPECT_NEAR(dealer.Exp, 2 * ExpPerPoint(Player().Level) - 1, 0.001);
  EXPECT_EQ(DealerManager::Instance().NoneUseExp(), 0);
}

TEST_F(Allocation, TheGoodsThatALevelOpensAreAnnouncedOnTheSheetAndThenListed) {
  Grant("1");
  DealerAboutToRise(0);
  std::vector<std::string> open, opening;
  for (const Good& good : Tables().GoodsList()) {
    // OpenOrder serves as a number and as a flag: goods at 0 are open from the start, those at 1
    // open when the dealer reaches level 1.
    if (good.Goods_Supplier == 1 && good.OpenOrder <= 1) (good.OpenOrder ? opening : open).push_back(good.Goods_Name);
  }
  SettleUpToDealers();
  Tap("Row_1/Button_Add");

  Tap("Row_1/Button_Info");
  game->Wait(0.4);
  EXPECT_EQ(TextOf("Text_Level"), "0级") << "the saved level, not the preview";
  EXPECT_EQ(Texts("Item_*/Text_Name"), open);
  EXPECT_EQ(Texts("Text_UnlockLevel"), std::vector<std::string>{"1级"});
  Tap(Format("Item_{0}/Button_Item", open.size()));
  Tap("Item_0/Button_Item");
  game->Wait(0.4);
  EXPECT_EQ(TextOf("Text_GoodName"), open.at(0));
  EXPECT_THAT(Overflowing(), IsEmpty());
  Tap("Button_Back2");
  Tap("Button_Back1");
  game->Wait(0.4);
  EXPECT_FALSE(Sees("Row_1/Point") || Sees("Row_1/Flash")) << "no effect is left frozen on the row";

  Tap("Button_Verify");
  game->Wait(0.4);
  EXPECT_EQ(Texts("GoodUnlockView/*/Text_GoodName"), opening);
  EXPECT_THAT(DealerManager::Instance().UnlockGoodsList, IsEmpty());
  EXPECT_THAT(Overflowing(), IsEmpty());
}

TEST_F(Allocation, ThePlayerGoesOnWithPointsLeftOnceEveryUnlockedRowIsAtItsTop) {
  Grant("3");
  // Ends at the first level with no further need. Were needs given for 0 to 9, top would be 10 and
  // the dealer would start at 9.
  int top = 0;
  while (NextNeed<DealerFavorability>(1, top) > 0) ++top;
  const DealerData& dealer = DealerAboutToRise(top - 1);
  SettleUpToDealers();
  ASSERT_THAT(Screen::All(At("Button_Add")), SizeIs(1));
  EXPECT_FALSE(Sees("Button_LevelMax"));

  Tap("Row_1/Button_Add");
  game->Wait(0.6);
  EXPECT_EQ(TextOf("Row_1/Text_DealerLv"), "满级");
  EXPECT_EQ(FillOf("Row_1/*/BehindProgress"), 1);
  EXPECT_FALSE(Sees("Button_Add") || Sees("Button_Verify"));
  Tap("Button_LevelMax");
  EXPECT_TRUE(dealer.Max);
  EXPECT_EQ(DealerManager::Instance().NoneUseExp(), 2);
}

TEST_F(Allocation, WithoutPointsBothViewsLetThePlayerStraightThrough) {
  Grant("0");
  SettleUpToDealers();
  for (const char* view : {"DealerUpgradeView", "GoodTypeUpgradeView"}) {
    EXPECT_FALSE(Sees("Image_Exp*") || game->CanTap(At("Button_Add")));
    Tap(Format("{0}/Button_Verify", view));
    game->Wait(0.4);
  }
  EXPECT_TRUE(Sees("RankView"));
}

TEST_F(Allocation, AGoodsTypesNewLevelShowsWhatEachOpenGoodGainsAndRaisesItsPrice) {
  Grant("1");
  GoodManager& goods = GoodManager::Instance();
  GoodTypeData& type = *goods.GetGoodTypeData(1);
  type.Level = 9;
  type.Exp = static_cast<float>(goods.GetGoodTypeNextNeed(1, 9)) - 1;
  const float rate = goods.GetGoodProfitRate(1);
  SettleUpToDealers();
  SpendPoints(*game);
  // Points spent on dealers may have opened goods, and their list then stands in the way. The
  // expected labels are gathered after this, so goods opened just now are counted too.
  if (Sees("GoodUnlockView")) Tap("Button_Continue");

  // One more level is worth a hundredth of a good's cost, so a cost of 250 is expected as "2.50元".
  std::set<std::string> expected, shown;
  for (const Good& good : Tables().GoodsList()) {
    if (good.Goods_Type1 == 1 && GoodManager::IsOpen(good))
      expected.insert(Format("{0:f2}元", good.Goods_Cost * 0.01f));
  }
  Tap("Row_1/Button_Add");
  // The labels pass by within these frames, so every frame is sampled. Sets on both sides make
  // repeats harmless: a label seen in many frames, or two goods of equal cost, count once.
  for (int frame = 0; frame < 150; ++frame, game->Step()) {
    for (const std::string& label : Texts("Text_Increase")) shown.insert(label);
  }
  EXPECT_EQ(shown, expected);
  EXPECT_FALSE(Sees("Text_Increase"));
  EXPECT_EQ(TextOf("Row_1/Text_TypeInfo"), "售价提升10%");
  EXPECT_THAT(Overflowing(), IsEmpty());
  Tap("Button_Verify");
  EXPECT_NEAR(goods.GetGoodProfitRate(1), rate + 0.01, 0.001);
}

}  // namespace
}  // namespace market
