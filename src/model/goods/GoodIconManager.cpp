/*
 * Finds the sprite whose name is exactly the good's id in digits.
 */
#include "model/goods/GoodIconManager.h"

#include "model/core/Lists.h"

namespace market {

SpritePtr GoodIconManager::LoadIcon(int goodId) const { return FindBy(_icons, &Sprite::Name, std::to_string(goodId)); }

REGISTER_COMPONENT(GoodIconManager);

}  // namespace market
