// The tab of a category or a sub-category, with a badge for the boxes chosen in it and a mark for new goods.
#pragma once

#include "framework/ui/widgets/LoopList.h"
#include "framework/ui/widgets/SelectGroup.h"
#include "model/config/GoodType.h"

namespace market {

template <class Item, class Type>
class CategoryTab : public Item {
 public:
  void InitUI() override;
  void InitItem(int index, int type, int count);
  // The tab looks selected if `index` is its own.
  void SetSelect(int index, bool containNew);

  std::function<void(int index, int type)> OnClickItem;

 protected:
  virtual void OnClickItemButton();
  virtual void ShowType(int type);

 private:
  int _type = 1;
};

class Type1Item : public CategoryTab<SelectItem, GoodType1> {
  void OnClickItemButton() override;
  void ShowType(int type) override;
};

class Type2Item : public CategoryTab<LoopListItem, GoodType2> {};

}  // namespace market
