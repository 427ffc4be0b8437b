/*
 * Sets the sprite of a piece and shows as many pieces of a stack as there are goods.
 */
#include "shopfloor/shelves/GoodItemGroup.h"

namespace market {

REGISTER_COMPONENT(GoodItem);
REGISTER_COMPONENT(FlyGoodItem);
REGISTER_COMPONENT(GoodItemGroup);

void GoodItem::SetGoodSprite(SpritePtr sprite) {
  auto& icon = Find<Image>("Image_GoodIcon");
  icon.SetSprite(std::move(sprite));
  icon.SetNativeSize();
}

void GoodItemGroup::SetGoodCount(int count) {
  const int pieces = static_cast<int>(_goodItems.size());
  // Of 5 pieces, a count of 2 leaves those at 3 and 4; larger counts than pieces show all.
  for (int i = 0; i < pieces; ++i) _goodItems[i]->SetActive(pieces - i <= count);
}

}  // namespace market
