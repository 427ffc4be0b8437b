/*
 * Installs a handler for atlas requests on enable and removes it on disable.
 */
#include "framework/assets/AtlasLoader.h"

#include "engine/assets/Assets.h"
#include "framework/assets/ResourcesManager.h"

namespace market {

REGISTER_COMPONENT(AtlasLoader);

void AtlasLoader::OnEnable() {
  Assets::Get().atlasRequested = [this](const std::string& tag, Assets::DeliverAtlas deliver) {
    Log::Error("AtlasTag:{0}", tag);
    ResourcesManager::Instance().LoadAsync<SpriteAtlas>(tag, *this, std::move(deliver));
  };
}

void AtlasLoader::OnDisable() {
  // The handler captures this component, so it must not outlive it.
  if (Assets::Exists()) Assets::Get().atlasRequested = {};
}

}  // namespace market
