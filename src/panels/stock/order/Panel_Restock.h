// The ordering screen: the player chooses boxes of any unlocked goods and pays for them as one delivery. The choice
// lasts across the tabs, but not beyond a show.
#pragma once

#include "panels/stock/CategoryBrowser.h"
#include "panels/stock/StockPage.h"
#include "panels/stock/order/Order.h"

namespace market {

class Panel_Restock : public StockPage {
 public:
  void InitUI() override;
  void OnShow() override;

 private:
  void InitRestockDataList();
  std::vector<CategoryBrowser::Entry> TabEntries() const;
  void ShowSelectedGoods();
  void UpdateTotalPrice();
  void OfferOneKeyRestock(bool offered);
  void OnClickOneKeyRestockButton();
  void OnClickSettleAccountsButton();
  bool Pay();

  CategoryBrowser* _browser = nullptr;
  Order _order;
  std::vector<RestockGoodPtr> _listOfSort;
};

}  // namespace market
