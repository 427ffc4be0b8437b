/*
 * Sorts goods into two rows of tabs and tracks the selected pair of types. SetGoods rebuilds the
 * first row, then the second from the goods of the selected category, and ends in SelectType2,
 * which redraws the tabs and tells the owner. A click on a category joins that path at
 * RebuildType2, a click on a sub-category at SelectType2. The entries hold plain pointers, so the
 * goods must outlive them.
 */
#include "panels/stock/CategoryBrowser.h"

#include "engine/ui/ScrollView.h"
#include "model/config/GoodRows.h"
#include "panels/stock/CategoryTab.h"

namespace market {

namespace {

constexpr char kType1Tabs[] = "Select_Type1";
constexpr char kType2Tabs[] = "Scroll_Type2";

}  // namespace

// Takes the types with duplicates, one per good, and leaves them sorted and unique. Say index 2
// was selected and {1, 3} remain: Keep::Index moves to index 1, type 3. Keep::Type looks for the
// old type and falls back to the first tab if it is gone. An empty row ends with index 0 and type
// 1.
void CategoryBrowser::TabRow::Rebuild(std::vector<int> found, Keep keep) {
  types = std::move(found);
  std::ranges::sort(types);
  types.erase(std::unique(types.begin(), types.end()), types.end());

  const auto same = std::ranges::find(types, type);
  if (keep == Keep::Index && !types.empty()) {
    index = std::min(index, static_cast<int>(types.size()) - 1);
  } else {
    index = keep == Keep::Type && same != types.end() ? static_cast<int>(same - types.begin()) : 0;
  }
  type = types.empty() ? 1 : types[index];
}

void CategoryBrowser::Init(Keep keep, Action selected) {
  _keep = keep;
  _selected = std::move(selected);
}

void CategoryBrowser::SetGoods(std::vector<Entry> entries) {
  _entries = std::move(entries);
  std::vector<int> types;
  for (const Entry& entry : _entries) types.push_back(entry.good->Goods_Type1);
  _type1.Rebuild(std::move(types), _keep);
  RebuildType2();
}

void CategoryBrowser::SetMarks(std::vector<Entry> entries) {
  // The rows are not rebuilt and the owner isn't called, so a good of a new type would get no tab
  // here.
  _entries = std::move(entries);
  RefreshTabs();
}

// Takes effect through Keep::Type, as the other modes don't look up the old type. Shows answers by
// the new types at once, before the tabs follow.
void CategoryBrowser::Prefer(const Good& good) {
  _type1.type = good.Goods_Type1;
  _type2.type = good.Goods_Type2;
}

bool CategoryBrowser::Shows(const Good& good) const {
  return good.Goods_Type1 == _type1.type && good.Goods_Type2 == _type2.type;
}

Node* CategoryBrowser::TabOf(int type1) const {
  const auto found = std::ranges::find(_type1.types, type1);
  if (found == _type1.types.end()) return nullptr;
  // Tabs are named by position, not by type: with types {1, 3}, type 3 is "Item_1".
  return &Find(kType1Tabs).Find(Format("Item_{0}", found - _type1.types.begin()));
}

void CategoryBrowser::SelectType1(int index, int type1) {
  _type1.index = index;
  _type1.type = type1;
  // The second row follows the same Keep rule, so under Keep::Type a sub-category stays selected
  // if the new category has it too.
  RebuildType2();
}

void CategoryBrowser::SelectType2(int index, int type2) {
  _type2.index = index;
  _type2.type = type2;
  RefreshTabs();
  Invoke(_selected);
}

void CategoryBrowser::RebuildType2() {
  std::vector<int> types;
  for (const Entry& entry : _entries) {
    if (entry.good->Goods_Type1 == _type1.type) types.push_back(entry.good->Goods_Type2);
  }
  _type2.Rebuild(std::move(types), _keep);

  // Brings the selected tab into view, without scrolling past the last one.
  LoopList& tabs = Find<LoopList>(kType2Tabs);
  ScrollView& scroll = Find<ScrollView>(kType2Tabs);
  tabs.SetItemCount(static_cast<int>(_type2.types.size()));
  tabs.LocationTo(_type2.index);
  scroll.ScrollTo(scroll.Offset());

  SelectType2(_type2.index, _type2.type);
}

template <class Tab, class Filter>
void CategoryBrowser::FillTab(Tab& tab, const TabRow& row, Filter belongs) {
  // The list must have set the tab's Index before this, as it picks the type.
  const int type = row.types[tab.Index];
  int boxes = 0;
  bool containNew = false;
  for (const Entry& entry : _entries) {
    if (!belongs(*entry.good, type)) continue;
    boxes += entry.boxes;
    containNew |= entry.isNew;
  }
  tab.InitItem(tab.Index, type, boxes);
  tab.SetSelect(row.index, containNew);
}

void CategoryBrowser::RefreshTabs() {
  Find<SelectGroup>(kType1Tabs).Fill<Type1Item>(static_cast<int>(_type1.types.size()), [this](int, Type1Item& tab) {
    FillTab(tab, _type1, [](const Good& good, int type) { return good.Goods_Type1 == type; });
    tab.OnClickItem = Guard(&CategoryBrowser::SelectType1);
  });
  Find<LoopList>(kType2Tabs).Fill<Type2Item>(static_cast<int>(_type2.types.size()), [this](Type2Item& tab, int) {
    FillTab(tab, _type2,
            [this](const Good& good, int type) { return good.Goods_Type1 == _type1.type && good.Goods_Type2 == type; });
    tab.OnClickItem = Guard(&CategoryBrowser::SelectType2);
  });
}

}  // namespace market
