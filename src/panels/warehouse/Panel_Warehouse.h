// The old warehouse, in one section for each dealer. A tap on a good moves one box of it into the cart.
// Nothing opens it since the cart became the only stock room.
#pragma once

#include "model/stock/StockData.h"
#include "panels/stock/StockPage.h"

namespace market {

class CapacityBar;
class WarehouseCellItem;

class Panel_Warehouse : public StockPage {
 public:
  void InitUI() override;
  void OnShow() override;

 private:
  void InitWarehouse();
  void ShowSectionBadges();
  void DealerUnlock();
  void SelectButton(int section);
  void OnClickCellGoodItem(WarehouseCellItem& cell, StockLinePtr line);
  void CreateFlyItem(Vec2 from, StockLinePtr line);
  Node& SectionTab(int section) const;

  int _selectType = 1;
  std::vector<StockLinePtr> _selectList;
  CapacityBar *_warehouseCapacity = nullptr, *_cartCapacity = nullptr;
  std::vector<Node*> _flyPool;  // the idle ones
  bool _justFlown = false;
};

}  // namespace market
