/*
 * Puts the goods types into the shared allocation screen and shows what a level is worth. Show
 * passes the saved type list and the unspent points to Begin, and Apply books the confirmed
 * placing into GoodManager. When a row gains a level in the preview, OnLevelUp collects the open
 * goods of that type and PlayFlyAnim sends up one pooled label for each.
 */
#include "settlement/points/GoodTypeUpgradeView.h"

#include "engine/ui/Image.h"
#include "model/config/GoodType.h"
#include "model/config/JsonManager.h"
#include "model/core/Lists.h"
#include "model/goods/GoodManager.h"

namespace market {

// ---- A row

void SettleGoodTypeItem::InitItem(const GoodTypeData& data) {
  SetText("Image_TypeName/Text_TypeName", DescriptionOf(static_cast<GoodType1>(data.Type1)));
  SetSprite("Image_TypeIcon", Format("Kit/IconCategory{0}", data.Type1));
  SetShown("Text_TypeInfo", data.Unlock);
  InitRow(
      {data.Type1, data.Level, data.Exp, std::bind_front(&GoodManager::GetGoodTypeNextNeed, &GoodManager::Instance())},
      data.Unlock, data.UnlockLv, data.Type1);
}

void SettleGoodTypeItem::ShowLevel(std::string_view levelText) {
  SetText("Image_TypeName/Text_TypeLv", levelText);
  // Each level is worth one percent, so level 4 reads 4%. Init of the label below counts on the
  // same rate.
  SetText("Text_TypeInfo", Format("售价提升{0}%", Preview().CurrentLevel));
}

// ---- A label

void ProfitIncreaseItem::Init(const Good& good) {
  Find<Image>("Image_GoodIcon").SetSprite(GoodManager::Instance().LoadIcon(good.Id));
  // One percent of the cost, the gain from a single level: a cost of 250 gives 2.50.
  SetText("Text_Increase", Format("{0:f2}元", good.Goods_Cost * 0.01f));
}

void ProfitIncreaseItem::PlayAnim(float seconds, const Node& target) {
  // The row and the label have different parents, so the row's place goes through canvas
  // coordinates into those of the label's parent.
  const Vec2 row = node().Parent()->ToLocal(target.CanvasPosition());
  node().SetPosition(row + Vec2{65, 25});
  // A label that comes back from the pool was left fully faded by its last flight.
  node().SetOpacity(1);
  // Both heights are measured from the row: the label starts 25 above it and ends 60 above, a rise
  // of 35, while it fades.
  Play(Sequence()
           .Append(MoveYTo(node(), row.y + 60, seconds))
           .Join(FadeTo(node(), 0, seconds).Eased(Ease::InCubic))
           .Then([this] { SetActive(false); }));
}

// ---- The view

void GoodTypeUpgradeView::InitUI() {
  AllocationView::InitUI();
  _labels = EffectPool(Find("Labels/Label"));
}

void GoodTypeUpgradeView::Show() {
  const GoodManager& goods = GoodManager::Instance();
  Begin<SettleGoodTypeItem>(goods.Type1LevelData(), goods.NoneUseExp());
}

void GoodTypeUpgradeView::Apply(const UpgradeData& placed) {
  GoodManager::Instance().AddExp(placed.Id, placed.AddTotalExp);
  GoodManager::Instance().UseUpgradePoint(placed.UpgradePoint);
}

void GoodTypeUpgradeView::OnLevelUp(AllocationRow& row) {
  auto goods = FindAllTarget(&Tables().GoodsList(), [&](const Good& good) {
    return good.Goods_Type1 == row.Preview().Id && GoodManager::IsOpen(good);
  });
  // A further level cuts off the labels that have not started yet, so two runs do not mix. Those
  // already rising have their own animation.
  _flying.Stop();
  _flying = Start(PlayFlyAnim(std::move(goods), &row.node()));
}

// However many they are, the labels all start within a second.
Routine GoodTypeUpgradeView::PlayFlyAnim(std::vector<const Good*> goods, const Node* target) {
  // With four goods each label lives 0.5 seconds and the next starts after 0.25, so about two are
  // in sight at a time. An empty list never reaches the division. The list is taken by value
  // because the routine outlives the call that started it; the target node has to live as long.
  for (const Good* good : goods) {
    const float life = 2 / static_cast<float>(goods.size());
    auto& label = _labels.Take<ProfitIncreaseItem>();
    label.Init(*good);
    label.PlayAnim(life, *target);
    co_await Seconds(life / 2);
  }
}

}  // namespace market
