// The floor shadow of one unit position.
#pragma once

#include "engine/scene/Node.h"

namespace market {

class GoodsShelfShadowItem : public Component {
 public:
  void SetShadow(bool active, bool single) {
    Find("Single/SingleShadow").SetActive(active && single);
    Find("Double/DoubleShadow").SetActive(active && !single);
  }
};

}  // namespace market
