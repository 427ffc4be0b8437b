// What a sensible shopkeeper would do next. It only reads the game; whoever plays carries the decisions out, be it by
// calling the rules or by tapping the screens.
#pragma once

#include "model/core/Lists.h"
#include "model/flow/DateManager.h"
#include "model/goals/TaskManager.h"
#include "model/goods/DealerManager.h"
#include "model/goods/GoodManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/shop/ShopManager.h"
#include "model/staff/StaffManager.h"
#include "model/stock/CartManager.h"

namespace market::ShopPolicy {

enum class Upgrade {
  Profit,
  Cart,
  Shelf,
  Replenishment,
  Refrigerate,
  Freezing,
  Capacity,
  Cashier,
  CashierSpeed,
  Clerk,
  ClerkSpeed,
  Feature,
};

struct Offer {
  Upgrade upgrade;
  float price;
  int featureId = 0;
};

struct OrderLine {
  const Good* good;
  int boxes;

  double Price() const { return good->Goods_Cost * static_cast<float>(good->Goods_ChestNum * boxes); }
};

// A cell that is not empty has sold out of a good that is no longer worth its place.
struct Placement {
  CellPtr cell;
  int goodId;
};

inline constexpr std::array kShelfTypes{kNormalShelf, kRefrigeratedShelf, kFrozenShelf};

inline double Money() { return PlayerDataManager::Instance().Data().Money; }

// ---- Stock

inline std::vector<CellPtr> OpenCells(int type) {
  auto cells = ShopManager::Instance().Data().Cells(type);
  std::erase_if(cells, [](const CellPtr& cell) { return cell->Lock; });
  return cells;
}

inline std::vector<const Good*> UnlockedGoods(int type) {
  auto goods = GoodManager::Instance().GetUnlockGoods();
  std::erase_if(goods, [&](const Good* good) { return good->Goods_Pos != type; });
  return goods;
}

// The goods that earn most, as many as there are cells for.
inline std::vector<const Good*> Assortment() {
  std::vector<const Good*> chosen;
  for (const int type : kShelfTypes) {
    auto goods = UnlockedGoods(type);
    std::ranges::stable_sort(goods, std::greater(),
                             [](const Good* good) { return good->Goods_Cost * good->Goods_Weights; });
    chosen.insert(chosen.end(), goods.begin(), goods.begin() + std::min(goods.size(), OpenCells(type).size()));
  }
  return chosen;
}

// Pieces that customers will ask for in one period. They reach the till before making about a quarter of their picks.
inline double Demand(const Good& good) {
  const Level& level = *PlayerDataManager::Instance().NextLevel();
  return 0.75 * level.Level_CustomerNumber * level.Level_CustomerGoodCount * good.Goods_Weights /
         SumOf(GoodManager::Instance().GetUnlockGoods(), &Good::Goods_Weights);
}

// On its cell, in the cart and on the way.
inline int PiecesOwned(const Good& good) {
  const CartManager& cart = CartManager::Instance();
  const CellPtr cell = ShopManager::Instance().GetGoodsShelfGood(good.Id, good.Goods_Pos);
  const CartLinePtr line = cart.GetGoodData(good.Id);
  int pieces = (cell ? cell->Count : 0) + (line ? line->GoodCount : 0);
  for (const DeliveryPtr& delivery : cart.Data().DeliveryList) {
    if (const auto* coming = FindBy(delivery->PurchaseList, &WarehouseGoodData::GoodId, good.Id))
      pieces += coming->GoodCount;
  }
  return pieces;
}

// All that the coming period calls for, the scarcest good first.
inline std::vector<OrderLine> Shortfall() {
  std::vector<OrderLine> lines;
  for (const Good* good : Assortment()) {
    const double missing = 1.3 * Demand(*good) + 1 - PiecesOwned(*good);
    if (missing > 0) lines.push_back({good, static_cast<int>(std::ceil(missing / good->Goods_ChestNum))});
  }
  std::ranges::stable_sort(lines, {},
                           [](const OrderLine& line) { return PiecesOwned(*line.good) / Demand(*line.good); });
  return lines;
}

// As much of the shortfall as money and cart allow.
inline std::vector<OrderLine> NextOrder() {
  std::vector<OrderLine> order;
  for (OrderLine line : Shortfall()) {
    while (line.boxes > 0 && (SumOf(order, &OrderLine::Price) + line.Price() + 0.01 > Money() ||
                              !CartManager::Instance().JudgeCapacity(SumOf(order, &OrderLine::boxes) + line.boxes))) {
      --line.boxes;
    }
    if (line.boxes > 0) order.push_back(line);
  }
  return order;
}

inline std::optional<Placement> NextPlacement() {
  const CartManager& cart = CartManager::Instance();
  for (const CartLinePtr& line : cart.Data().GoodList) {
    if (line->ShelfGood()) continue;
    const auto cells = OpenCells(line->Good()->Goods_Pos);
    if (const CellPtr free = FindBy(cells, &GoodsShelfCellData::IsEmpty, true)) return Placement{free, line->GoodId};
    for (const auto assortment = Assortment(); const CellPtr& cell : cells) {
      if (cell->Count == 0 && !cart.ExistInCart(cell->GoodId) && !Contains(assortment, cell->Good())) {
        return Placement{cell, line->GoodId};
      }
    }
  }
  return std::nullopt;
}

// The cell that a tap on the replenish button would fill next, or nothing.
inline CellPtr ReplenishTarget(const GoodsShelfData& shelf) {
  for (const CellPtr& cell : shelf.GoodsList) {
    if (cell->Count < cell->Capacity && CartManager::Instance().ExistInCart(cell->GoodId)) return cell;
  }
  return nullptr;
}

// The shelf with the good that is nearest to selling out, among those that the cart can help.
inline ShelfPtr NextShelfToReplenish() {
  ShelfPtr neediest;
  int fewest = 0;
  for (const int type : kShelfTypes) {
    for (const ShelfPtr& shelf : ShopManager::Instance().Data().Shelves(type)) {
      for (const CellPtr& cell : shelf->GoodsList) {
        const bool low = cell->Count * 4 < cell->Capacity * 3 && (!neediest || cell->Count < fewest);
        if (low && CartManager::Instance().ExistInCart(cell->GoodId))
          std::tie(neediest, fewest) = std::pair(shelf, cell->Count);
      }
    }
  }
  return neediest;
}

// ---- Upgrades

// All that is for sale and of any use yet, cheapest first.
inline std::vector<Offer> Offers() {
  const ShopManager& shop = ShopManager::Instance();
  const StaffManager& staff = StaffManager::Instance();
  std::vector<Offer> offers;
  const auto add = [&](Upgrade upgrade, const auto& track, bool useful = true) {
    if (useful && !track.max) offers.push_back({upgrade, track.need});
  };
  const auto isFull = [](int type) {
    return !UnlockedGoods(type).empty() && UnlockedGoods(type).size() >= OpenCells(type).size();
  };
  // The phone has no upgrades in the first period.
  if (DateManager::Instance().GetPeriods() > 1) {
    add(Upgrade::Profit, shop.GetProfitInfo());
    add(Upgrade::Cart, CartManager::Instance().GetCartInfo());
    add(Upgrade::Shelf, shop.GetGoodsShelfInfo(), isFull(kNormalShelf));
    add(Upgrade::Replenishment, shop.GetReplenishmentInfo());
    add(Upgrade::Refrigerate, shop.GetRefrigerateInfo(), isFull(kRefrigeratedShelf));
    add(Upgrade::Freezing, shop.GetFreezingInfo(), isFull(kFrozenShelf));
    add(Upgrade::Capacity, shop.GetCapacityInfo());
  }
  add(Upgrade::Cashier, staff.GetCashierNextInfo());
  add(Upgrade::CashierSpeed, staff.GetCashierEfficiencyNextInfo(), staff.Data().CashierCountLevel > 0);
  add(Upgrade::Clerk, staff.GetStockingClerkNextInfo());
  add(Upgrade::ClerkSpeed, staff.GetStockingClerkEfficiencyNextInfo(), staff.Data().StockingClerkCountLevel > 0);
  for (const AiFunction& feature : Tables().AiList()) {
    if (!shop.GetAIOpenState(feature.Ai_Id))
      offers.push_back({Upgrade::Feature, static_cast<float>(feature.Ai_Gold), feature.Ai_Id});
  }
  std::ranges::stable_sort(offers, {}, &Offer::price);
  return offers;
}

// Whether sales are being lost, or the current task waits, for want of it.
inline bool IsPressing(const Offer& offer) {
  const auto lacksCells = [](int type) { return UnlockedGoods(type).size() > OpenCells(type).size(); };
  const auto isTask = [](TaskType type) {
    const CurrentTask current = TaskManager::Instance().GetCurrentTask();
    return current.task && !current.complete && current.task->Type == static_cast<int>(type);
  };
  switch (offer.upgrade) {
    case Upgrade::Shelf: return lacksCells(kNormalShelf);
    case Upgrade::Refrigerate: return lacksCells(kRefrigeratedShelf);
    case Upgrade::Freezing: return lacksCells(kFrozenShelf);
    case Upgrade::Cart:
      return isTask(TaskType::CartCapacity) ||
             !CartManager::Instance().JudgeCapacity(SumOf(Shortfall(), &OrderLine::boxes));
    case Upgrade::Cashier: return isTask(TaskType::Cashier);
    case Upgrade::Clerk: return isTask(TaskType::RestockingEmployee);
    default: return false;
  }
}

// What is left once the coming period's stock is paid for.
inline double SpareMoney() { return std::max(0.0, Money() - SumOf(Shortfall(), &OrderLine::Price)); }

// What is pressing comes first and is saved up for; otherwise the cheapest thing on offer.
inline std::optional<Offer> NextPurchase() {
  const std::vector<Offer> offers = Offers();
  auto wanted = std::ranges::find_if(offers, IsPressing);
  if (wanted == offers.end()) wanted = offers.begin();
  return wanted != offers.end() && wanted->price <= SpareMoney() ? std::optional(*wanted) : std::nullopt;
}

// ---- The settlement's points

// The ids that get one point each: dealt round the records that can take one, starting with the least advanced.
template <class Record>
std::vector<int> SharePoints(std::vector<std::shared_ptr<Record>> records, int Record::*id, int points) {
  std::erase_if(records, [](const auto& record) { return !record->Unlock || record->Max; });
  std::ranges::stable_sort(records, {}, &Record::Level);
  std::vector<int> ids;
  for (int i = 0; i < points && !records.empty(); ++i) ids.push_back(*records[i % records.size()].*id);
  return ids;
}

inline std::vector<int> DealersToFavour() {
  const DealerManager& dealers = DealerManager::Instance();
  return SharePoints(dealers.DealerDataList(), &DealerData::Id, dealers.NoneUseExp());
}

inline std::vector<int> TypesToRaise() {
  const GoodManager& goods = GoodManager::Instance();
  return SharePoints(goods.Type1LevelData(), &GoodTypeData::Type1, goods.NoneUseExp());
}

}  // namespace market::ShopPolicy
