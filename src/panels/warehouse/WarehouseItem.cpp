/*
 * Spreads one flat list of stock lines over racks of cells, and passes a tap on a filled cell to
 * the page with its line.
 */
#include "panels/warehouse/WarehouseItem.h"

#include "panels/stock/GoodLook.h"

namespace market {

REGISTER_COMPONENT(WarehouseCellItem);

void WarehouseCellItem::InitUI() {
  Bind("", [this] {
    if (_data) Invoke(Tapped(OnClickItemed), *this, _data);  // a copy, since the call refills this cell
  });
}

void WarehouseCellItem::InitCell(StockLinePtr data) {
  _data = std::move(data);
  // Activates as well as hides, which brings a reused cell back once it gets a line.
  SetActive(_data != nullptr);
  if (!_data) return;
  GoodLook::ShowIconAndName(node(), *_data->Good());
  SetText("Text_BoxCount", Format("{0}件", _data->BoxCount()));
  SetShown("Image_NotShelf", !_data->ShelfGood());
}

void WarehouseItem::InitItem(int index, std::span<const StockLinePtr> list, const WarehouseCellItem::Tapped& tapped) {
  Index = index;
  for (int k = 0; k < kCellCount; ++k) {
    const int line = index * kCellCount + k;
    WarehouseCellItem& cell = ViewOn<WarehouseCellItem>(_cells.at(k)->node());
    cell.InitCell(line < std::ssize(list) ? list[line] : nullptr);
    cell.OnClickItemed = tapped;
  }
}

}  // namespace market
