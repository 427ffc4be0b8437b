// The base of the apps that list tracks. The rows are the children of "Tracks", one for each track, in order.
#pragma once

#include "panels/phone/PhonePage.h"

namespace market {

template <class Item>
class TrackPage : public PhonePage {
 public:
  void InitUI() override {
    for (Node* row : Find("Tracks").Children()) {
      Item& item = ViewOn<Item>(*row);
      item.UpdateEvent = [this] { UpdateItems(); };
      _items.push_back(&item);
    }
  }

  void Show() override { UpdateItems(); }

 private:
  void UpdateItems() {
    for (int id = 1; id <= std::ssize(_items); ++id) _items[id - 1]->InitItem(id);
  }

  std::vector<Item*> _items;
};

}  // namespace market
