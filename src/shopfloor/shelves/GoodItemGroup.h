// The stack that stands for the goods in one cell, and the pieces it is made of.
#pragma once

#include "engine/ui/Image.h"
#include "framework/ui/UIBase.h"

namespace market {

class GoodItem : public Component {
 public:
  void SetGoodSprite(SpritePtr sprite);
};

// A piece on its way to or from a cell.
class FlyGoodItem : public Component {
 public:
  Image& GoodIcon() const { return Find<Image>("Image_Icon"); }
};

class GoodItemGroup : public UIBase {
 public:
  void InitUI() override { _goodItems = node().GetAllBelow<GoodItem>(Inactive::Include); }
  // Pieces go in the order of the template, so a stack thins out from the back.
  void SetGoodCount(int count);

 private:
  std::vector<GoodItem*> _goodItems;
};

}  // namespace market
