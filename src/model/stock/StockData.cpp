/*
 * Ties stock lines to the goods table and the shelves, and repairs the loaded records of cart and
 * warehouse with one shared routine. That repair has to come before any counting in boxes, which
 * looks up each line's good with Require and divides by its pieces.
 */
#include "model/stock/StockData.h"

#include "model/shop/ShopManager.h"
#include "model/stock/WarehouseManager.h"

namespace market {

namespace {

template <class Stock>
void RepairStock(std::string_view name, Stock& stock) {
  Repair::KeepKnownOnce(name, stock.GoodList, &WarehouseGoodData::GoodId, [](int id) { return Tables().GetGood(id); });
  for (const auto& line : stock.GoodList) Repair::Count("WarehouseGoodData.GoodCount", line->GoodCount);
  for (const DeliveryPtr& delivery : stock.DeliveryList) {
    Repair::Count("DeliveryData.TotalTime", delivery->TotalTime);
    Repair::Count("DeliveryData.TotalBoxCount", delivery->TotalBoxCount);
    // Purchase lines are filtered as well, since unloading converts each of them to boxes through
    // its good's row.
    std::erase_if(delivery->PurchaseList, [&](const auto& line) { return Repair::IsUnknownGood(name, line.GoodId); });
    for (auto& line : delivery->PurchaseList) Repair::Count("WarehouseGoodData.GoodCount", line.GoodCount);
  }
}

}  // namespace

const Good* WarehouseGoodData::Good() const { return Tables().GetGood(GoodId); }

int WarehouseGoodData::PiecesInBox() const { return Tables().Require<market::Good>(GoodId).Goods_ChestNum; }

// Remembers the last cell and searches again once that cell is gone or carries another good. A
// search that finds nothing is repeated at the next call.
CellPtr WarehouseGoodData::ShelfGood() const {
  CellPtr cell = shelfGood.lock();
  if (cell && cell->GoodId == GoodId) return cell;
  shelfGood = cell =
      ShopManager::Instance().GetGoodsShelfGood(GoodId, Tables().Require<market::Good>(GoodId).Goods_Pos);
  return cell;
}

StockLinePtr CartGoodData::WarehouseGood() const { return WarehouseManager::Instance().GetGoodData(GoodId); }

DeliveryPtr DeliveryData::Create() {
  auto delivery = std::make_shared<DeliveryData>();
  // Two deliveries made in the same second share an id, so the managers tell them apart by
  // pointer.
  delivery->DeliveryId = "Delivery_" + DateTime::Now().ToString("yyyyMMddHHmmss");
  return delivery;
}

void CartData::RepairLines() { RepairStock("CartData", *this); }

void WarehouseData::RepairLines() { RepairStock("WarehouseData", *this); }

}  // namespace market
