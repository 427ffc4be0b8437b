/*
 * Builds the shelves and cells of the sales floor and finds them again by type. A floor starts
 * with the cold shelves from ResetShelves and grows by AddShelf; RepairFloor takes the same two
 * steps for a loaded floor and then copies the saved goods in. Cells are held by shared pointer,
 * so the lists from Cells and AllCells are new, but a change made through them alters the floor
 * itself. Frozen shelves have the ids 17 to 20, refrigerated ones 21 to 24, and normal ones count
 * up from 1.
 */
#include "model/shop/ShopData.h"

#include "model/config/JsonManager.h"
#include "model/core/Lists.h"
#include "model/core/Repair.h"

namespace market {

constexpr int kColdShelvesOfAKind = 4, kShelvesInFirstZone = 8;
constexpr int kFirstFrozenShelf = 17, kFirstRefrigeratedShelf = 21;

const Good* GoodsShelfCellData::Good() const { return IsEmpty() ? nullptr : Tables().GetGood(GoodId); }

GoodsShelfData::GoodsShelfData(int id, int zoneId, int type) : GoodsShelfId(id), ZoneId(zoneId), GoodsShelfType(type) {
  for (int position = 0; position < kCellCount; ++position) {
    GoodsList.push_back(std::make_shared<GoodsShelfCellData>(id, position, type, id >= kFirstFrozenShelf));
  }
}

const AiFunction* AIData::AI() const { return Tables().GetAiFunction(Id); }

void ShopData::ResetShelves() {
  GoodsShelfList.clear();
  FreezingList.clear();
  RefrigerateList.clear();
  for (int i = 0; i < kColdShelvesOfAKind; ++i) {
    FreezingList.push_back(std::make_shared<GoodsShelfData>(kFirstFrozenShelf + i, kColdZone, kFrozenShelf));
    RefrigerateList.push_back(
        std::make_shared<GoodsShelfData>(kFirstRefrigeratedShelf + i, kColdZone, kRefrigeratedShelf));
  }
}

void ShopData::AddShelf() {
  // Ids follow the list's length and so leave no gaps: the eighth shelf gets id 8 in zone 1, the
  // ninth id 9 in zone 2.
  const int id = static_cast<int>(GoodsShelfList.size()) + 1;
  GoodsShelfList.push_back(std::make_shared<GoodsShelfData>(id, id <= kShelvesInFirstZone ? 1 : 2, kNormalShelf));
}

std::vector<CellPtr> ShopData::RepairFloor() {
  // The copy shares the old cells. They stay readable because ResetShelves puts new shelves in the
  // lists instead of clearing the old cells.
  ShopData loaded = *this;
  ResetShelves();
  while (std::ssize(GoodsShelfList) < std::min<int>(loaded.GoodsShelfList.size(), kFirstFrozenShelf - 1)) AddShelf();

  std::vector<CellPtr> homeless;
  for (const int type : {kNormalShelf, kRefrigeratedShelf, kFrozenShelf}) {
    for (int number = 1; const ShelfPtr& old : loaded.Shelves(type)) {
      // Shelves and cells are matched by their place in the list, not by their saved ids, which
      // may be wrong or double. A fifth frozen shelf or a seventh cell finds no partner, and its
      // cell goes to the homeless.
      const ShelfPtr shelf = Numbered(Shelves(type), number++);
      for (int place = 1; const CellPtr& from : old->GoodsList) {
        if (const CellPtr cell = shelf ? Numbered(shelf->GoodsList, place++) : nullptr) {
          *cell = {cell->GoodsShelfId, cell->PositionId, type,        type != kNormalShelf && from->Lock,
                   from->GoodId,       from->Count,      from->Price, from->Capacity};
        } else {
          homeless.push_back(from);
        }
      }
    }
  }
  // Comparing the saved form notes a repair only if a value really changed.
  if (ToJson(*this) != ToJson(loaded)) Repair::Note("ShopData", "重排货架");
  return homeless;
}

const std::vector<ShelfPtr>& ShopData::Shelves(int type) const {
  if (type == kNormalShelf) return GoodsShelfList;
  return type == kRefrigeratedShelf ? RefrigerateList : FreezingList;
}

std::vector<CellPtr> ShopData::Cells(int type) const {
  std::vector<CellPtr> cells;
  for (const ShelfPtr& shelf : Shelves(type))
    cells.insert(cells.end(), shelf->GoodsList.begin(), shelf->GoodsList.end());
  return cells;
}

std::vector<CellPtr> ShopData::AllCells() const {
  std::vector<CellPtr> cells = Cells(kNormalShelf);
  for (const int type : {kRefrigeratedShelf, kFrozenShelf}) {
    for (CellPtr& cell : Cells(type)) cells.push_back(std::move(cell));
  }
  return cells;
}

bool* ShopData::FeatureFlag(int id) {
  // The order must follow the AIFeature ids, which start at 1: id 1 reads flags[0], while 0 and 11
  // give nullptr.
  const std::array flags{&ShowGoodsCount,
                         &ShowGoodsProportion,
                         &ShowZoneProportion,
                         &ShowGoodsShelfProportion,
                         &ShowPurchaseListGoodInWarehouse,
                         &ShowPurchaseListGoodInShelf,
                         &AutoPay_CreditCard,
                         &AutoPay_Watch,
                         &AutoPay_Phone,
                         &AutoPay_Cash};
  return id >= 1 && id <= std::ssize(flags) ? flags[id - 1] : nullptr;
}

}  // namespace market
