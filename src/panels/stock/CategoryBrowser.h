// The two rows of tabs by which a list of goods is browsed: "Select_Type1" for the categories and "Scroll_Type2" for
// the sub-categories of the selected one. Only those that hold a good get a tab.
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

struct Good;

class CategoryBrowser : public UIBase {
 public:
  // What a row of tabs selects when it is rebuilt.
  enum class Keep { Nothing, Type, Index };

  struct Entry {
    const Good* good;
    int boxes = 0;  // chosen for an order
    bool isNew = false;
  };

  // `selected` runs whenever the goods on show may have changed.
  void Init(Keep keep, Action selected);

  void SetGoods(std::vector<Entry> entries);
  // For the same goods with other counts: only the tabs' badges change.
  void SetMarks(std::vector<Entry> entries);

  // Both say what the next SetGoods selects.
  void Prefer(const Good& good);
  void Rewind() { _type1.index = _type2.index = 0; }

  int SelectedType1() const { return _type1.type; }
  bool Shows(const Good& good) const;
  // Nothing if that category has no tab.
  Node* TabOf(int type1) const;

 private:
  struct TabRow {
    std::vector<int> types;
    int index = 0;
    int type = 1;

    void Rebuild(std::vector<int> found, Keep keep);
  };

  void SelectType1(int index, int type1);
  void SelectType2(int index, int type2);
  void RebuildType2();
  void RefreshTabs();
  template <class Tab, class Filter>
  void FillTab(Tab& tab, const TabRow& row, Filter belongs);

  Keep _keep = Keep::Nothing;
  Action _selected;
  std::vector<Entry> _entries;
  TabRow _type1, _type2;
};

}  // namespace market
