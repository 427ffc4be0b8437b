// How full the cart or the warehouse is, with the button that enlarges it.
#pragma once

#include <string>

#include "framework/ui/UIBase.h"

namespace market {

class CapacityBar : public UIBase {
 public:
  struct Parts {
    std::string text, button;
    float x, xAtTopLevel;  // the bar moves into the room that the button leaves
  };

  void Init(Parts parts, Action expand);

  template <class Store>
  void Show(const Store& store) {
    Show(store.GetBoxCount(), store.GetCapacity(), store.LevelMax());
  }

 private:
  void Show(int boxes, int capacity, bool levelMax);

  Parts _parts;
};

}  // namespace market
