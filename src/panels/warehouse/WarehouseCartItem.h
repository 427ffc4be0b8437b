// A cart line whose minus sends one box to the warehouse and whose plus fetches one from there.
#pragma once

#include "framework/ui/widgets/LoopList.h"
#include "model/stock/StockData.h"

namespace market {

class WarehouseCartItem : public LoopListItem {
 public:
  void InitUI() override;
  void InitItem(int index, CartLinePtr cartGood);

  // After every move.
  Action OnClickItem;

 private:
  void UpdateItem();
  void OnClickSubButton();
  void OnClickAddButton();
  void Moved(std::string_view clip);

  CartLinePtr _data;
};

}  // namespace market
