// The boxes that the player is choosing on an ordering screen, and what paying for them does. Nothing here is saved.
#pragma once

#include <memory>
#include <vector>

#include "model/stock/StockData.h"

namespace market {

class Node;

// One good that can be ordered, with its stock as it was when the list was made.
struct RestockGoodData {
  static constexpr int kMaxBoxes = 99;

  explicit RestockGoodData(const market::Good& good);

  const market::Good& Good() const { return *good; }
  float Price() const { return UnitPrice * static_cast<float>(good->Goods_ChestNum) * static_cast<float>(SelectCount); }
  // The pieces that shelf and cart together lack of a full cell; 0 for a good on no shelf.
  int Shortfall() const { return ShelfGoodMaxCount - ShelfGoodCount - WarehouseGoodCount; }
  void Clear() { SelectCount = 0; }

  int GoodId = 0;
  float UnitPrice = 0;
  bool IsListing = false;  // it stands on a cell; the three counts are 0 otherwise
  int ShelfGoodCount = 0;
  int WarehouseGoodCount = 0;  // pieces in the cart
  int ShelfGoodMaxCount = 0;
  int SelectCount = 0;  // boxes
  bool IsNewUnlock = false;
  const market::Good* good;
};
using RestockGoodPtr = std::shared_ptr<RestockGoodData>;

struct Order {
  int BoxCount() const;
  double TotalPrice() const;
  void Clear();
  // Fills "Text_TotalBox" and "Text_TotalPrice".
  void ShowTotals(Node& strip) const;

  // Each of these tells the player why when it answers false.
  static bool JudgeDeliveries();
  bool JudgeCapacity() const;

  // For an order that has been paid: it leaves as one delivery, or lands in the cart at once.
  void AddToDelivery() const;
  void AddToCart() const;

  std::vector<RestockGoodPtr> rows;

 private:
  std::vector<WarehouseGoodData> BookPurchases() const;
};

// Says that the coins are short and, if wanted, offers the lucky cat's.
void RefuseForCoins(bool offerCoins = true);

}  // namespace market
