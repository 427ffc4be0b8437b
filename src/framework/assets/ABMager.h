// Reads groups of the shipped package directly, as bundles, past the update and the asset manager's cache.
#pragma once

#include <map>

#include "engine/assets/Bundle.h"
#include "framework/core/SingletonMono.h"

namespace market {

class ABMager : public SingletonMono<ABMager> {
 public:
  struct Resource {
    AssetHandle asset;
    Node* instance = nullptr;  // of a template: a new one, at the top of the scene

    // Nothing if the asset is of another kind.
    template <class T>
    std::shared_ptr<const T> As() const {
      return std::dynamic_pointer_cast<const T>(asset);
    }
  };

  // Opens the bundle, after those that it depends on. Throws if there is no such bundle.
  const Bundle& LoadAB(const std::string& abName);
  Resource LoadRes(const std::string& abName, std::string_view resName);
  void LoadResAsync(const std::string& abName, std::string resName, Owner& owner,
                    std::function<void(const Resource&)> callback);

  // What was taken from a bundle stays loaded.
  void UnLoad(const std::string& abName) { _abDic.erase(abName); }
  void ClearAB() { _abDic.clear(); }
  bool IsLoaded(const std::string& abName) const { return _abDic.contains(abName); }

 private:
  std::map<std::string, Bundle> _abDic;
};

}  // namespace market
