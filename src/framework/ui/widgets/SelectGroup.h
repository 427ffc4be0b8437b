// A group with one item for each entry, made on demand and hidden when not needed. A layout on its node places them.
//
//   _tabs->Fill<TypeTab>(count, [this](int index, TypeTab& tab) { tab.Show(_types[index]); });
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

// The base of an item's view. Its InitUI runs once, before it is first filled.
class SelectItem : public UIBase {
 public:
  int Index = 0;
};

class SelectGroup : public Component {
 public:
  template <class Item>
  void Fill(int count, std::function<void(int index, Item&)> fill) {
    SetItemCallback(std::move(fill));
    SetItemCount(count);
  }

  template <class Item>
  void SetItemCallback(std::function<void(int index, Item&)> fill) {
    _itemCallback = [fill = std::move(fill)](int index, Node& node) {
      Item& item = UIBase::ViewOn<Item>(node);
      item.Index = index;
      Invoke(fill, index, item);
    };
  }

  int ItemCount() const { return _itemCount; }
  // Refreshes at once.
  void SetItemCount(int count);
  void Refresh();

 protected:
  void Configure(const Attributes& attributes) override { attributes.Read("item", _itemPath); }
  void OnCreate() override { Find(_itemPath).SetActive(false); }

 private:
  std::string _itemPath = "Item";
  int _itemCount = 0;
  std::vector<Node*> _items;
  std::function<void(int, Node&)> _itemCallback;
};

}  // namespace market
