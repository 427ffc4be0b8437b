/*
 * Turns a group and a short name into a full location and loads it from the built-in package, so
 * updates do not affect it. The constructor checks the group against the shipped manifest.
 */
#include "engine/assets/Bundle.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/Package.h"

namespace market {
namespace {

const Manifest& Shipped() { return Assets::Get().BuiltIn().Contents(); }

}  // namespace

Bundle::Bundle(std::string name) : _name(std::move(name)) {
  const auto& assets = Shipped().assets;
  if (std::none_of(assets.begin(), assets.end(), [&](const AssetEntry& asset) { return asset.group == _name; })) {
    throw std::runtime_error(Format("the application has no bundle {0}", _name));
  }
}

std::vector<std::string> Bundle::Dependencies() const {
  const auto found = Shipped().dependencies.find(_name);
  // A group without an entry draws on no others.
  return found == Shipped().dependencies.end() ? std::vector<std::string>() : found->second;
}

AssetHandle Bundle::Load(std::string_view name) const { return Assets::Get().LoadBuiltInNow(LocationOf(name)); }

PendingAsset Bundle::LoadAsync(std::string_view name) const { return Assets::Get().LoadBuiltInAsync(LocationOf(name)); }

// "Sprites/GoodIcon" and "10101" give "Assets/Arts/Sprites/GoodIcon/10101".
std::string Bundle::LocationOf(std::string_view name) const { return Format("{0}{1}/{2}", kPackageRoot, _name, name); }

}  // namespace market
