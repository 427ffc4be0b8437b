/*
 * Draws a tile in two steps: InitItem settles from the dealer's level whether the good is open,
 * and SetNext then chooses between the two closed looks. The tap handler is bound once and reads
 * the good that the tile holds at that moment.
 */
#include "panels/phone/DealerGoodItem.h"

#include "engine/ui/Image.h"
#include "model/goods/DealerManager.h"
#include "model/goods/GoodManager.h"

namespace market {

void DealerGoodItem::InitUI() {
  Bind("Button_Item", [this] {
    if (_open) Invoke(OnClickItem, *_good);
  });
}

void DealerGoodItem::InitItem(const DealerData& data, const Good& good) {
  _good = &good;
  // Reaching the level is enough: a good with OpenOrder 5 is open at level 5.
  _open = data.Level >= good.OpenOrder;
  for (const char* icon : {"Image_Icon", "Image_NextIcon"})
    Find<Image>(icon).SetSprite(GoodManager::Instance().LoadIcon(good.Id));
  SetText("Image_Icon/Text_Name", good.Goods_Name);
  SetText("Image_NextIcon/Text_UnlockLevel", Format("{0}级", good.OpenOrder));
  SetShown("Image_Icon", _open);
  SetShown("Image_Unlock", !_open);
}

void DealerGoodItem::SetNext(bool next) {
  SetShown("Image_Unlock", !_open && !next);
  SetShown("Image_Next", next);
  SetShown("Image_NextIcon", next);
}

}  // namespace market
