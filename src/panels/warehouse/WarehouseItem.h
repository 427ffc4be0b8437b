// The warehouse's grid: a rack of twelve cells, and the cell, which also serves as the box that flies to the cart.
#pragma once

#include <span>

#include "framework/ui/widgets/LoopList.h"
#include "model/stock/StockData.h"

namespace market {

class WarehouseCellItem : public UIBase {
 public:
  using Tapped = std::function<void(WarehouseCellItem& cell, StockLinePtr line)>;

  void InitUI() override;
  // Without a line the cell is hidden.
  void InitCell(StockLinePtr data);

  Tapped OnClickItemed;

 private:
  StockLinePtr _data;
};

class WarehouseItem : public LoopListItem {
 public:
  static constexpr int kCellCount = 12;

  void InitUI() override { _cells = node().GetAllBelow<WarehouseCellItem>(); }
  // `list` holds the lines of all racks.
  void InitItem(int index, std::span<const StockLinePtr> list, const WarehouseCellItem::Tapped& tapped);

 private:
  std::vector<WarehouseCellItem*> _cells;
};

}  // namespace market
