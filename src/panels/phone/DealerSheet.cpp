/*
 * Shows one dealer's goods as a grid, and swaps the grid for a detail view when an open good is
 * tapped. Show collects the goods, finds the first one still closed and hands both to the tiles.
 * Its result depends on the goods being sorted by OpenOrder.
 */
#include "panels/phone/DealerSheet.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "model/config/JsonManager.h"
#include "model/core/Lists.h"
#include "model/goods/DealerManager.h"
#include "model/goods/GoodManager.h"
#include "panels/phone/DealerGoodItem.h"

namespace market {

namespace {

// In the order in which they open.
std::vector<const Good*> GoodsOf(const Dealer& dealer) {
  auto goods =
      FindAllTarget(&Tables().GoodsList(), [&](const Good& good) { return good.Goods_Supplier == dealer.Relation_Id; });
  std::ranges::stable_sort(goods, {}, &Good::OpenOrder);
  return goods;
}

}  // namespace

void DealerSheet::InitUI() {
  Bind("Image_GoodList/Button_Back1", [this] { Invoke(OnBack); });
  Bind("Image_GoodInfo/Button_Back2", [this] { ShowDetail(false); });
}

// Paths are looked up from the card and not from a sheet, so the rows of the dealers' list can use
// this too.
void DealerSheet::Introduce(Node& card, const DealerData& data, const Dealer& dealer) {
  card.Find<Image>("Image_Icon").SetSprite(DealerManager::Instance().LoadDealerHead(dealer.Relation_Id));
  card.Find<Text>("Text_Name").SetText(dealer.Relation_Name);
  card.Find<Text>("Text_Name/Text_Level").SetText(Format("{0}级", data.Level));
  card.Find<Text>("Text_Type").SetText(dealer.Relation_Overview);
  card.Find<Text>("Text_Desc").SetText(dealer.Relation_Talk);
}

void DealerSheet::Show(const DealerData& data, const Dealer& dealer) {
  SetActive(true);
  // Without this, a sheet that was left on a good's detail would open there for the next dealer.
  ShowDetail(false);
  Introduce(Find("DealerItem"), data, dealer);

  const auto goods = GoodsOf(dealer);
  // Index of the first good above the dealer's level. With OpenOrder 1, 3, 3, 5 and level 3 it is
  // 3, the good that opens at 5. If all are open it equals the size, and no tile is marked as
  // next.
  const auto lockIndex = std::ranges::upper_bound(goods, data.Level, {}, &Good::OpenOrder) - goods.begin();
  auto& grid = Find<LoopList>("Image_GoodList/LoopList_Goods");
  // data and goods are captured by value because tiles are filled again while the list scrolls,
  // after Show has returned.
  grid.Fill<DealerGoodItem>(std::ssize(goods), [this, data, goods, lockIndex](DealerGoodItem& tile, int index) {
    tile.InitItem(data, *goods[index]);
    tile.SetNext(index == lockIndex);
    tile.OnClickItem = Guard(&DealerSheet::OnClickDealerGoodItem);
  });
  grid.LocationTo(0);
}

void DealerSheet::OnClickDealerGoodItem(const Good& good) {
  Find<Image>("Image_GoodInfo/Image_GoodIcon").SetSprite(GoodManager::Instance().LoadIcon(good.Id));
  SetText("Image_GoodInfo/Text_GoodName", good.Goods_Name);
  SetText("Image_GoodInfo/Text_GoodDesc", good.Des);
  ShowDetail(true);
}

void DealerSheet::ShowDetail(bool detail) {
  SetShown("Image_GoodList", !detail);
  SetShown("Image_GoodInfo", detail);
}

}  // namespace market
