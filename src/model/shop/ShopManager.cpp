// The goods on the floor. The tracks and the assistant features are in ShopUpgrades.cpp.
#include "model/shop/ShopManager.h"

#include "framework/events/EventManager.h"
#include "model/core/Lists.h"
#include "model/core/Saving.h"
#include "model/core/WeightedDraw.h"
#include "model/goals/TaskManager.h"
#include "model/goods/GoodManager.h"
#include "model/stock/CartManager.h"

namespace market {

namespace {

constexpr int kGuideShelfLevel = 15, kGuideColdLevel = 23;
constexpr int kGuideShelfId = 5, kGuidePosition = 0;
constexpr int kGuidePieces = 4;

// Compares only type and numbers, which Remove keeps, so it also knows the cell once it is
// cleared.
bool IsGuideCell(const GoodsShelfCellData& cell) {
  return cell.GoodsShelfType == kNormalShelf && cell.GoodsShelfId == kGuideShelfId && cell.PositionId == kGuidePosition;
}

// Good and price are copied before the count drops. At 0 the cell keeps its GoodId, which is how
// ReplenishmentGood still knows what to refill it with. The count is not checked here; that is up
// to the caller.
CustomerBuyGood TakeOne(GoodsShelfCellData& cell) {
  const CustomerBuyGood taken{cell.GoodId, cell.Price};
  --cell.Count;
  Raise(Events::SubGoodFromGoodsShelf, cell.GoodsShelfId, cell.PositionId);
  return taken;
}

// Clears the cell in every case, but only a known good with a positive count reaches the cart. The
// count is capped first, so that a damaged save cannot flood the cart.
void ReturnToCart(GoodsShelfCellData& cell) {
  if (!cell.IsEmpty() && !Repair::IsUnknownGood("ShopData", cell.GoodId) && cell.Count > 0) {
    CartManager::Instance().AddGoodToCart(cell.GoodId, std::min(cell.Count, Repair::kMostCounted));
  }
  cell.Remove();
}

// Weighs by pieces, not by cells: 3 of 10 and 5 of 30 give 8 / 40 = 0.2. A cleared cell has count
// and capacity 0 and so does not lower the result. Counts above capacity are cut off at 1.
float Fullness(const std::vector<CellPtr>& cells) {
  return Clamp01(static_cast<float>(SumOf(cells, &GoodsShelfCellData::Count)) /
                 static_cast<float>(SumOf(cells, &GoodsShelfCellData::Capacity)));
}

}  // namespace

// GetLevelState needs the loaded and repaired levels, so it comes after LoadData. It adds shelves
// that the level grants but the save lacks.
void ShopManager::Init() {
  Publish();
  LoadData();
  GetLevelState();
  EventManager::Instance().AddEventListener(Events::UpdateGoodPrice, this, &ShopManager::UpdateGoodPrice);
}

void ShopManager::LoadData() {
  // The levels are repaired before the goods are looked at, because AnalyzeGoodInShelf works out
  // each capacity from CapacityLevel.
  Saves().shopData = LoadOrNew<ShopData>(PrefKeys::ShopDataKey);
  RepairLevels();
  AnalyzeAIData();
  AnalyzeGoodInShelf();
  JoinAutosave();
}

// The goods table may have dropped a good since the save, resized its stack or moved it to another type of shelf.
void ShopManager::AnalyzeGoodInShelf() {
  // What found no place goes to the cart first; then the cells that did find one are checked
  // against the table.
  for (const CellPtr& cell : Data().RepairFloor()) ReturnToCart(*cell);
  for (const CellPtr& cell : Data().AllCells()) {
    // A good that now belongs on another type of shelf is sent to the cart, not moved across.
    // Good() also gives nullptr for an empty cell, which ReturnToCart merely clears.
    if (const Good* good = cell->Good(); good && good->Goods_Pos == cell->GoodsShelfType) {
      Repair::Count("GoodsShelfCellData.Count", cell->Count);
      cell->Capacity = GetGoodCapacity(*good);
    } else {
      ReturnToCart(*cell);
    }
  }
  CartManager::Instance().SaveData();  // in the same transaction, or a kill would lose the goods
  SaveData();
}

void ShopManager::SaveData() { SaveAndFlush(PrefKeys::ShopDataKey, Data()); }

CellPtr ShopManager::GetGoodsShelfGood(int goodId, int typeId) const {
  for (const ShelfPtr& shelf : Data().Shelves(typeId)) {
    if (CellPtr cell = FindBy(shelf->GoodsList, &GoodsShelfCellData::GoodId, goodId)) return cell;
  }
  return nullptr;
}

ShelfPtr ShopManager::GetGoodsShelfData(int shelfId) const {
  return FindBy(Data().GoodsShelfList, &GoodsShelfData::GoodsShelfId, shelfId);
}

int ShopManager::GetGoodCapacity(const Good& good) const {
  // With a stack of 10 and 2 more for each level, level 3 holds 10 + 2 * 3 = 16. Cells store the
  // result, so it must be written again whenever the level changes.
  return good.Goods_Stacked + good.Goods_StackedUp * Data().CapacityLevel;
}

void ShopManager::AddGoodToShelf(int goodId, int goodCount, int shelfId, int positionId, int shelfType) {
  PutOnShelf(goodId, goodCount, shelfId, positionId, shelfType);
  TaskManager::Instance().AddTaskNewGood(goodId);
}

// A shelf or position that does not exist is logged and nothing is placed. The caller gets no
// answer, so the numbers have to be right beforehand.
void ShopManager::PutOnShelf(int goodId, int goodCount, int shelfId, int positionId, int shelfType) {
  const ShelfPtr shelf = FindBy(Data().Shelves(shelfType), &GoodsShelfData::GoodsShelfId, shelfId);
  if (!shelf) {
    Log::Error("AddGoodToShelf:找不到该货架：{0}", shelfId);
  } else if (const CellPtr cell = FindBy(shelf->GoodsList, &GoodsShelfCellData::PositionId, positionId)) {
    PutOnCell(*cell, goodId, goodCount);
  } else {
    Log::Error("AddGoodToShelf:货架：{0}找不到该位置：{1}", shelfId, positionId);
  }
}

// An empty cell takes on the good with its capacity and price; a cell with the same good only
// gains pieces and keeps both. A different good is refused with a log entry, so a cell never mixes
// two goods here.
void ShopManager::PutOnCell(GoodsShelfCellData& cell, int goodId, int goodCount) {
  if (cell.IsEmpty()) {
    const Good& good = Tables().Require<Good>(goodId);
    cell.GoodId = goodId;
    cell.Count = goodCount;
    cell.Capacity = GetGoodCapacity(good);
    cell.Price = GoodManager::Instance().GetGoodSellPrice(good);
  } else if (cell.GoodId == goodId) {
    cell.Count += goodCount;
  } else {
    Log::Error("AddGoodToShelf:该货架商品id：{0}和添加商品id：{1}不一致", cell.GoodId, goodId);
  }
}

void ShopManager::UpdateGoodPrice() {
  // The price is stored in each cell, so a new selling price reaches customers only through this
  // loop. The event follows once, after the last cell.
  for (const CellPtr& cell : Data().AllCells()) {
    if (const Good* good = cell->Good()) cell->Price = GoodManager::Instance().GetGoodSellPrice(*good);
  }
  Raise(Events::UpdateShelf);
}

std::optional<CustomerBuyGood> ShopManager::BuyGood() {
  // The draw takes no account of stock. If the good drawn is on no shelf or sold out, the customer
  // buys nothing, and no second draw is made.
  const auto* wanted = DrawByWeight(GoodManager::Instance().GetUnlockGoods(), &Good::Goods_Weights);
  const CellPtr cell = wanted ? GetGoodsShelfGood((*wanted)->Id, (*wanted)->Goods_Pos) : nullptr;
  if (!cell || cell->Count < 1) return std::nullopt;
  return TakeOne(*cell);
}

bool ShopManager::ReplenishmentGood() {
  CartManager& cart = CartManager::Instance();
  // Cells are tried in the order of AllCells, so normal shelves fill up before cold ones. A sold
  // out cell qualifies, an empty one does not, since it names no good to fetch.
  for (const CellPtr& cell : Data().AllCells()) {
    if (cell->IsEmpty() || cell->Count >= cell->Capacity || !cart.ExistInCart(cell->GoodId)) continue;
    AddGoodToShelf(cell->GoodId, 1, cell->GoodsShelfId, cell->PositionId, cell->GoodsShelfType);
    cart.SubGoodFromCart(cell->GoodId, 1);
    Raise(Events::AddGoodToGoodsShelf, cell->GoodsShelfId, cell->PositionId);
    Raise(Events::UpdateShelf);
    TaskManager::Instance().AddTask(TaskType::Replenishment, 1);
    return true;
  }
  // False tells the caller that there was nothing to move.
  return false;
}

std::vector<CellPtr> ShopManager::ZoneCells(int id) const {
  std::vector<CellPtr> cells;
  for (const int type : {kNormalShelf, kRefrigeratedShelf, kFrozenShelf}) {
    for (const ShelfPtr& shelf : Data().Shelves(type)) {
      // Normal shelves go by their own zone. Both cold types answer to id 3 and above, whatever
      // their ZoneId says.
      const bool inZone = type == kNormalShelf ? id < kColdZone && shelf->ZoneId == id : id >= kColdZone;
      if (inZone) cells.insert(cells.end(), shelf->GoodsList.begin(), shelf->GoodsList.end());
    }
  }
  return cells;
}

float ShopManager::GetZoneCapacityProgress(int id) const { return Fullness(ZoneCells(id)); }

float ShopManager::GetCapacityProgress() const { return Fullness(Data().AllCells()); }

bool ShopManager::GetZoneOutofstockGood(int id) const {
  // Looks for cells that still name a good but have no pieces left; cells without a good do not
  // count as out of stock.
  return std::ranges::any_of(ZoneCells(id), [](const CellPtr& cell) { return !cell->IsEmpty() && cell->Count <= 0; });
}

bool ShopManager::IsExistZone(int id) const {
  // The cold zone exists even while all its cells are locked. Zone 2 exists from the ninth normal
  // shelf on.
  return id == kColdZone || FindBy(Data().GoodsShelfList, &GoodsShelfData::ZoneId, id);
}

void ShopManager::SetGuideData() {
  ShopData& shop = Data();
  shop.GoodsShelfLevel = kGuideShelfLevel;
  shop.FreezingLevel = shop.RefrigerateLevel = kGuideColdLevel;
  // The shelves must be added before the cells are listed below, or the new ones would stay empty.
  GetLevelState();
  for (const int type : {kNormalShelf, kRefrigeratedShelf, kFrozenShelf}) {
    std::vector<int> pool;
    for (const Good& good : Tables().GoodsList()) {
      if (good.Goods_Pos == type) pool.push_back(good.Id);
    }
    for (const CellPtr& cell : shop.Cells(type)) {
      cell->Remove();
      // The cell was cleared just before, so the guide's cell ends up empty for certain. Once the
      // pool has run out, the remaining cells of that type stay empty too.
      if (pool.empty() || IsGuideCell(*cell)) continue;
      const int goodId = Random::Pick(pool);
      // Taking the good out of the pool puts each one on a single cell at most.
      std::erase(pool, goodId);
      PutOnCell(*cell, goodId, kGuidePieces);
    }
  }
  Raise(Events::ReInitGoodsShelf);
}

CustomerBuyGood ShopManager::GuideBuyGood() {
  for (const CellPtr& cell : Data().Cells(kNormalShelf)) {
    if (IsGuideCell(*cell)) return TakeOne(*cell);
  }
  throw std::logic_error("the tutorial's shelf is missing");
}

void ShopManager::ResetGoodsShelf() {
  ShopData& shop = Data();
  shop.GoodsShelfLevel = GameConfig::ShopGoodsShelfLevel;
  shop.FreezingLevel = GameConfig::ShopFreezingLevel;
  shop.RefrigerateLevel = GameConfig::ShopRefrigerateLevel;
  // The tutorial has the player buy this feature.
  shop.ShowGoodsCount = false;
  // The flag and the dictionary entry are kept apart, so both have to be taken back.
  if (AIData* feature = shop.AIDict.TryGetValue(AIFeature::ShowGoodsCount)) feature->Open = false;
  // GetLevelState only ever adds normal shelves. Without this reset, those from the tutorial's
  // higher level would remain.
  shop.ResetShelves();
  GetLevelState();
  Raise(Events::ReInitGoodsShelf);
}

REGISTER_COMPONENT(ShopManager);

}  // namespace market
