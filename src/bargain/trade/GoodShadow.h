// A good standing on the table, as large as its picture.
#pragma once

#include "engine/ui/Image.h"
#include "framework/ui/UIBase.h"

namespace market {

class GoodShadow : public UIBase {
 public:
  void SetIcon(SpritePtr sprite) {
    Image& icon = Find<Image>("Image_GoodIcon");
    icon.SetSprite(std::move(sprite));
    icon.SetNativeSize();
    node().SetSize(icon.node().Size());
  }
};

}  // namespace market
