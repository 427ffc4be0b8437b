// What the screens that list the cart's lines share: the category tabs, the rows and the capacity bar.
#pragma once

#include "framework/ui/widgets/LoopList.h"
#include "model/stock/StockData.h"
#include "panels/stock/CategoryBrowser.h"
#include "panels/stock/StockPage.h"

namespace market {

class CapacityBar;

class CartPage : public StockPage {
 public:
  // An override of either calls the base.
  void InitUI() override;
  void OnShow() override;

 protected:
  explicit CartPage(CategoryBrowser::Keep keep) : _keep(keep) {}

  // Reads the cart afresh, and hands the lines to list to ShowLines.
  virtual void InitShopCart() = 0;
  // The lines of the selected tabs have changed.
  virtual void ShowRows() = 0;

  void ShowLines(std::vector<CartLinePtr> lines);
  // The selected category's profit rate, and the zone in which the rows are shelved.
  void ShowCategoryFacts();

  // `prepare` gets each row before it is filled.
  template <class Row, class F>
  void FillRows(F prepare) {
    List().Fill<Row>(static_cast<int>(_rows.size()), [this, prepare](Row& row, int index) {
      prepare(row);
      row.InitItem(index, _rows[index]);
    });
  }

  LoopList& List() const { return Find<LoopList>("Content/ScrollView"); }
  CategoryBrowser& Browser() const { return *_browser; }
  // Nothing while there are no rows.
  const Good* FirstGood() const { return _rows.empty() ? nullptr : _rows.front()->Good(); }

 private:
  void OnSelected();

  const CategoryBrowser::Keep _keep;
  CategoryBrowser* _browser = nullptr;
  CapacityBar* _capacity = nullptr;
  std::vector<CartLinePtr> _lines, _rows;
};

}  // namespace market
