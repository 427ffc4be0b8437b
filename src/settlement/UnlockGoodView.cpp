/*
 * Lists the newly opened goods and leads on to the upgrade of goods types. Show hands the list to
 * a LoopList, which fills its items through a callback.
 */
#include "settlement/UnlockGoodView.h"

#include "engine/ui/Image.h"
#include "model/goods/DealerManager.h"
#include "model/goods/GoodManager.h"

namespace market {

// A picture fills the room that a list this short leaves.
constexpr int kRowsAboveDelivery = 2;

void SettleUnlockGoodItem::InitItem(const Good& good) {
  SetText("Image_GoodName/Text_GoodName", good.Goods_Name);
  SetText("Text_GoodDesc", good.Des);
  Find<Image>("Image_GoodIcon").SetSprite(GoodManager::Instance().LoadIcon(good.Id));
  Find<Image>("Image_DealerHead").SetSprite(DealerManager::Instance().LoadDealerHead(good.Goods_Supplier));
  // Sets every mark either way, so refilling an item clears its former grade.
  for (const int grade : {1, 2, 3}) SetShown(Format("Image_ProfitLv{0}", grade), good.Profit == grade);
}

void UnlockGoodView::InitUI() {
  Bind("Button_Continue", [this] { Settle().OpenGoodTypeUpgradeView(); });
}

void UnlockGoodView::Show(std::vector<const Good*> goods) {
  ShowDate();
  // Counted before the vector is moved into the callback below, which then owns it and can fill
  // rows after Show has returned.
  const int count = static_cast<int>(goods.size());
  SetShown("Delivery", count <= kRowsAboveDelivery);
  Find<LoopList>("LoopList_UnlockGood")
      .Fill<SettleUnlockGoodItem>(
          count, [goods = std::move(goods)](SettleUnlockGoodItem& item, int index) { item.InitItem(*goods[index]); });
}

}  // namespace market
