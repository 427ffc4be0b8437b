// What a package holds, and the one thing that templates need of a package.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Strings.h"

namespace market {

class Asset {
 public:
  virtual ~Asset() = default;

  // The full location, such as "Assets/Arts/Sprites/GoodIcon/10101".
  std::string location;

  std::string_view Name() const { return std::string_view(location).substr(location.rfind('/') + 1); }
};

class TextAsset : public Asset {
 public:
  std::string text;
};

inline constexpr std::string_view kSpriteFolder = "Assets/Arts/Sprites/";
inline constexpr std::string_view kTemplateFolder = "Assets/Arts/Prefabs/";

class AssetSource {
 public:
  virtual ~AssetSource() = default;

  // Loads at once; the same location gives the same object while anybody holds it. Throws, naming the location.
  virtual std::shared_ptr<const Asset> LoadNow(std::string_view location) = 0;

  template <class T>
  std::shared_ptr<const T> Require(std::string_view location) {
    auto asset = std::dynamic_pointer_cast<const T>(LoadNow(location));
    if (!asset) throw std::runtime_error(Format("{0} is another kind of asset", location));
    return asset;
  }
};

}  // namespace market
