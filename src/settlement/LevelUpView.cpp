/*
 * Presents a level-up: an experience bar climbs through the levels gained, then the benefits
 * appear one after another. Show writes the texts and picks the dealer or the cheer before it
 * builds the animation. ClimbLevels supplies the first part, and its length decides when the
 * benefits start. The levels and experience before and after the period come from the player's
 * data, which this code only reads.
 */
#include "settlement/LevelUpView.h"

#include "engine/ui/Image.h"
#include "model/config/JsonManager.h"
#include "model/goods/DealerManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/shop/ShopManager.h"
#include "settlement/Reveal.h"

namespace market {

namespace {

constexpr float kSecondsPerLevel = 0.55f;

// How full the bar is within one level: 30 points at a level that needs 120 give 0.25. The casts
// avoid integer division, and the clamp keeps any surplus from overfilling the bar.
float ExpFraction(int exp, int level) {
  return Clamp01(static_cast<float>(exp) / static_cast<float>(Tables().Require<Level>(level).Level_Exp));
}

// One piece of each good that has a place on a shelf, sold out or not.
float GetGoodsCostInList() {
  float cost = 0;
  for (const CellPtr& cell : ShopManager::Instance().Data().AllCells()) {
    // A GoodId of 0 marks an empty cell. The sum runs over cells, so a good that sits in two of
    // them counts twice.
    if (cell->GoodId != 0) cost += Tables().Require<Good>(cell->GoodId).Goods_Cost;
  }
  return cost;
}

}  // namespace

void LevelUpView::Show() {
  SetActive(true);
  ShowGains();
  ShowDealer();

  Tween reveal = Sequence().Insert(0.6f, ClimbLevels());
  // The moment the climb ends, start delay included. The delays below count from here, so the
  // benefits wait however many levels were gained.
  const float climbed = reveal.Duration();
  reveal.Insert(0.3f, Reveal(Find("Image_Level")));
  // The dealer and the cheer share the time 3.1 because ShowDealer has left just one of them
  // active.
  constexpr std::pair<float, const char*> kGains[] = {
      {0, "Text_GoodProfit"},        {0.5f, "Text_BeforeProfit"}, {1, "Image_GoodProfitArrow"},
      {1.5f, "Image_GoodProfit"},    {2, "Image_IncreaseProfit"}, {2.5f, "Image_OpenTime"},
      {2.8f, "Image_CustomerCount"}, {3.1f, "Image_Dealer"},      {3.1f, "Image_Cheer"},
      {3.4f, "Button_IKnow"},
  };
  for (const auto& [delay, path] : kGains) reveal.Insert(climbed + delay, Reveal(Find(path)));
  Play(std::move(reveal));
}

void LevelUpView::ShowGains() {
  const PlayerData& player = Player();
  const Level& before = Tables().Require<Level>(player.LevelBeforeCycle);
  const Level& now = Tables().Require<Level>(player.Level);
  // One percent of the shelved goods' cost for each level gained. Goods worth 500 and a rise from
  // level 3 to 5 give 500 * 0.01 * 2 = 10 yuan, in step with the percentages shown, which are the
  // level numbers themselves.
  const float gain = GetGoodsCostInList() * 0.01f * static_cast<float>(player.Level - player.LevelBeforeCycle);

  SetText("Image_Level/Text_AddExp", Format("顾客好评+{0}", player.ExpForACycle));
  SetText("Text_BeforeProfit", Format("{0}%", player.LevelBeforeCycle));
  SetText("Image_GoodProfit/Text_NowProfit", Format("{0}%", player.Level));
  SetText("Image_IncreaseProfit/Text_IncreaseProfit",
          Format("已上架商品单价<color=#ff4f11><size=28>总利润提升{0:f2}元</size></color>", gain));
  SetText("Image_OpenTime/Text_BeforeTime", Format("{0}秒", before.Time));
  SetText("Image_OpenTime/Text_NowTime", Format("{0}秒", now.Time));
  SetText("Image_CustomerCount/Text_BeforeCustomerCount", Format("{0}人", before.Level_CustomerNumber));
  SetText("Image_CustomerCount/Text_NowCustomerCount", Format("{0}人", now.Level_CustomerNumber));
}

void LevelUpView::ShowDealer() {
  const DealerManager& dealers = DealerManager::Instance();
  // Null when no dealer opens at this level; the cheer then takes the dealer's place.
  const Dealer* dealer = dealers.GetLevelUnlockDealer(Player().Level);
  SetShown("Image_Dealer", dealer);
  SetShown("Image_Cheer", !dealer);
  if (!dealer) return;
  Find<Image>("Image_Dealer/Image_DealerHead").SetSprite(dealers.LoadDealerHead(dealer->Relation_Id));
  SetText("Image_Dealer/Text_DealerInfo",
          Format("<color=#dd5535>进货商{0}</color>与你勾搭上了\r\n你能从他那里进货了!", dealer->Relation_Name));
}

void LevelUpView::ShowLevel(int level, float exp) {
  SetText("Image_Level/Text_BeforeLv", Format("{0}级", level));
  SetText("Image_Level/Text_NowLv", Format("{0}级", level + 1));
  // Both bars start equal. ClimbLevels moves only the second, so the first keeps marking where the
  // level began.
  Find<Image>("Image_Level/Image_BeforeExp").SetFill(exp);
  Find<Image>("Image_Level/Image_NowExp").SetFill(exp);
}

Tween LevelUpView::ClimbLevels() {
  const PlayerData& player = Player();
  Image& bar = Find<Image>("Image_Level/Image_NowExp");
  const float start = ExpFraction(player.ExpBeforeCycle, player.LevelBeforeCycle);
  ShowLevel(player.LevelBeforeCycle, start);

  // Each duration is proportional to the distance, which keeps the speed even. From 0.5 at level 3
  // to 0.4 at level 5 the fills take 0.275, 0.55 and 0.22 seconds.
  Tween climb = Sequence().Append(FillTo(bar, 1, (1 - start) * kSecondsPerLevel));
  // The top level has no bar of its own: the one that leads to it stays full.
  const int last = PlayerDataManager::Instance().LevelMax() ? player.Level - 1 : player.Level;
  for (int level = player.LevelBeforeCycle + 1; level <= last; ++level) {
    const float end = level < player.Level ? 1 : ExpFraction(player.Exp, level);
    // Runs when the preceding fill is done. It has to empty the bar and change the level numbers
    // before the next fill starts.
    climb.Call([this, level] {
      ShowLevel(level, 0);
      Node& mark = Find("Image_Level/Image_LevelUp");
      mark.SetActive(true);
      mark.SetScale(0);
      Play(ScaleTo(mark, 1, 0.35f).Eased(Ease::OutBack));
    });
    climb.Append(FillTo(bar, end, end * kSecondsPerLevel));
  }
  return climb;
}

}  // namespace market
