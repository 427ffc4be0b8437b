/*
 * Holds the arithmetic and the bookkeeping of an order: which goods, how many boxes, what they
 * cost, and whether cart and deliveries have room. A screen builds the rows, changes their
 * SelectCount and asks the two Judge methods before it takes payment. After payment it calls
 * AddToDelivery or AddToCart once, and both go through BookPurchases. The rows keep their counts
 * until Clear, which therefore comes last.
 */
#include "panels/stock/order/Order.h"

#include "engine/text/Text.h"
#include "framework/ui/UIManager.h"
#include "model/config/JsonManager.h"
#include "model/core/Lists.h"
#include "model/goods/GoodManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/shop/ShopManager.h"
#include "model/stock/CartManager.h"
#include "panels/capacity/Panel_CartCapacity.h"
#include "panels/rewards/Panel_LuckyCat.h"

namespace market {

RestockGoodData::RestockGoodData(const market::Good& good) : GoodId(good.Id), UnitPrice(good.Goods_Cost), good(&good) {
  // A good on no shelf returns early with its counts at 0, even if the cart holds pieces of it.
  const CellPtr cell = ShopManager::Instance().GetGoodsShelfGood(GoodId, good.Goods_Pos);
  if (!cell) return;
  const CartLinePtr line = CartManager::Instance().GetGoodData(GoodId);
  IsListing = true;
  ShelfGoodCount = cell->Count;
  WarehouseGoodCount = line ? line->GoodCount : 0;
  ShelfGoodMaxCount = cell->Capacity;
}

int Order::BoxCount() const { return SumOf(rows, &RestockGoodData::SelectCount); }

double Order::TotalPrice() const {
  return SumOf(rows, [](const RestockGoodPtr& row) -> double { return row->Price(); });
}

void Order::Clear() {
  for (const RestockGoodPtr& row : rows) row->Clear();
}

void Order::ShowTotals(Node& strip) const {
  strip.Find<Text>("Text_TotalBox").SetText(Format("已选{0}箱", BoxCount()));
  strip.Find<Text>("Text_TotalPrice").SetText(Format("{0:f2}元", TotalPrice()));
}

bool Order::JudgeDeliveries() {
  if (std::ssize(CartManager::Instance().Data().DeliveryList) < CartManager::kMaxDeliveries) return true;
  UI().ShowTip("派送条目已满，请稍后再来");
  return false;
}

bool Order::JudgeCapacity() const {
  const CartManager& cart = CartManager::Instance();
  if (cart.JudgeCapacity(BoxCount())) return true;
  // At the top level there is nothing left to enlarge, so a tip takes the place of the expansion
  // panel.
  if (cart.LevelMax()) {
    UI().ShowTip("推车容量已达上限");
  } else {
    UI().ShowPanel<Panel_CartCapacity>();
  }
  return false;
}

void Order::AddToDelivery() const {
  const DeliveryPtr delivery = CartManager::Instance().CreateDeliveryGoods();
  const int seconds = BoxCount() * Tables().GetCommonInt("OneBoxDeliveryTime");
  delivery->PurchaseList = BookPurchases();
  delivery->TotalBoxCount = BoxCount();
  // The time grows with the boxes up to a limit: at 10 seconds a box and a limit of 60, 8 boxes
  // take 60 seconds, not 80.
  delivery->TotalTime = static_cast<float>(std::min(seconds, Tables().GetCommonInt("DeliveryMaxTime")));
}

void Order::AddToCart() const { CartManager::Instance().AddGoodsToCart(BookPurchases()); }

// Not a plain getter: it also records each purchase with the player's data and ends the good's new
// mark, so a second call would count the same order twice.
std::vector<WarehouseGoodData> Order::BookPurchases() const {
  std::vector<WarehouseGoodData> purchases;
  for (const RestockGoodPtr& row : rows) {
    if (row->SelectCount <= 0) continue;
    // The rows count boxes while cart and statistics count pieces: 2 boxes of 12 become 24.
    // Price() already covers all chosen boxes and is not multiplied again.
    const int pieces = row->SelectCount * row->Good().Goods_ChestNum;
    purchases.push_back({row->GoodId, pieces, row->UnitPrice});
    PlayerDataManager::Instance().AddGoodBuyed(row->GoodId, pieces, row->Price());
    GoodManager::Instance().RemoveNewGood(row->GoodId);
  }
  return purchases;
}

void RefuseForCoins(bool offerCoins) {
  UI().ShowTip("金币不足！");
  if (offerCoins) UI().ShowPanel<Panel_LuckyCat>();
}

}  // namespace market
