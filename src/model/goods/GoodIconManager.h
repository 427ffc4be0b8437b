// Good icons from sprites that a scene lists, for a scene that does not load the whole set.
#pragma once

#include "model/core/ModelManager.h"

namespace market {

class GoodIconManager : public ModelManager<GoodIconManager> {
 public:
  void Init() { Publish(); }

  // The sprite named after the id, or nothing.
  SpritePtr LoadIcon(int goodId) const;

 private:
  void Configure(const Attributes& attributes) override { attributes.Read("icons", _icons); }

  std::vector<SpritePtr> _icons;
};

}  // namespace market
