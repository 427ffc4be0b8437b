/*
 * Grows a list of copied items to the wanted count and reuses them on later refreshes.
 */
#include "framework/ui/widgets/SelectGroup.h"

namespace market {

REGISTER_COMPONENT(SelectGroup);

void SelectGroup::SetItemCount(int count) {
  _itemCount = count;
  Refresh();
}

void SelectGroup::Refresh() {
  // With five items made and a count of three, 0 to 2 are filled and 3 and 4 hidden.
  for (int i = 0; i < _itemCount || i < std::ssize(_items); ++i) {
    if (i == std::ssize(_items)) {
      _items.push_back(&Find(_itemPath).Copy(node()));
      _items[i]->SetName(Format("Item_{0}", i));
    }
    if (i < _itemCount) Invoke(_itemCallback, i, *_items[i]);
    _items[i]->SetActive(i < _itemCount);
  }
}

}  // namespace market
