/*
 * Holds what the stage's views share: price text, a card filled by child name, and one motion
 * slot.
 */
#include "bargain/BargainView.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/util/Util.h"
#include "model/config/JsonManager.h"
#include "model/goods/GoodManager.h"

namespace market {

std::string Yuan(double price) { return Util::Round(price, 2) + "元"; }

void ShowGoodOn(Node& card, int goodId, std::string_view prefix) {
  card.Find<Image>("Image_GoodIcon").SetSprite(GoodManager::Instance().LoadIcon(goodId));
  card.Find<Text>("Text_GoodState").SetText(prefix);
  card.Find<Text>("Text_GoodName").SetText(Tables().Require<Good>(goodId).Goods_Name);
}

void BargainView::Animate(Tween motion) {
  // The slot is emptied before it is filled again, so that two fades do not drive the same node.
  _motion.Stop();
  _motion = Play(std::move(motion));
}

}  // namespace market
