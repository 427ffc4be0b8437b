// While enabled, answers the engine's requests for sprite atlases through the asset manager and its cache.
#pragma once

#include "engine/scene/Component.h"

namespace market {

class AtlasLoader : public Component {
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace market
