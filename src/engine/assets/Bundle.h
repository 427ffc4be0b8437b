// One group of the shipped package ("Jsons", "Prefabs/UI", "Sprites/GoodIcon"), read directly and never updated.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Operation.h"

namespace market {

class Bundle {
 public:
  // Throws if the application ships no such group.
  explicit Bundle(std::string name);

  // The other bundles that the templates of this one draw on.
  std::vector<std::string> Dependencies() const;
  // What has been taken from a bundle outlives it. Throws if there is no asset of that name.
  AssetHandle Load(std::string_view name) const;
  PendingAsset LoadAsync(std::string_view name) const;

 private:
  std::string LocationOf(std::string_view name) const;

  std::string _name;
};

}  // namespace market
