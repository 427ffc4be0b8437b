// The game's one door to the asset package: brings it up to date, loads by location and runs the start-up preload.
//
// A callback is skipped if its owner is gone. A location that cannot be loaded is logged and never calls back.
#pragma once

#include <deque>
#include <unordered_map>

#include "engine/assets/Operation.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Signal.h"
#include "framework/core/SingletonMono.h"

namespace market {

class ResourcesManager : public SingletonMono<ResourcesManager> {
 public:
  using Progress = std::function<void(float progress, const std::string& text)>;
  using FileError = std::function<void(const std::string& fileName, const std::string& error)>;
  // Gets nothing if the asset is of another kind.
  template <class T>
  using Loaded = std::function<void(std::shared_ptr<const T>)>;

  // ---- Start-up

  // A failure is reported as progress 0 with its text, and `completed` is then never called.
  void CheckRes(Owner& owner, Progress progress, FileError error, Action completed);
  static std::string GetHostServerURL();

  // Queues a load for LoadConfig to run. What it loads stays loaded.
  template <class T>
  void PreloadOnloading(std::string location, Owner& owner, Loaded<T> callback) {
    _loadQueue.push_back({std::move(location), As<T>(owner, std::move(callback))});
  }
  // Adds the shop floor to the queue, which holds the tables by now, and runs it.
  void LoadConfig(Owner& owner, Progress progress, Action complete);
  // Runs the queue as it stands, for a game without screens.
  void RunPreloads(Owner& owner, Progress progress, Action complete);

  // ---- Loading

  // Calls back at once for a location that it has loaded before, and otherwise in a later frame.
  template <class T>
  void LoadAsync(std::string location, Owner& owner, Loaded<T> callback) {
    LoadCached(std::move(location), As<T>(owner, std::move(callback)));
  }

  // Every asset of the group that holds `location`, in a later frame.
  template <class T>
  void LoadAllAsync(std::string location, Owner& owner,
                    std::function<void(std::vector<std::shared_ptr<const T>>)> callback) {
    Start(LoadGroupLater(std::move(location), owner.Guard([callback](const std::vector<AssetHandle>& assets) {
      Invoke(callback, AllAs<T>(assets));
    })));
  }

  // Builds the template under `parent` in a later frame, unless the parent or the owner is gone by then.
  void InstantiateAsync(std::string location, Node& parent, Owner& owner, std::function<void(Node&)> callback);
  void LoadSprite(std::string location, Owner& owner, Loaded<Sprite> callback) {
    LoadAsync<Sprite>(std::move(location), owner, std::move(callback));
  }

  // At once, and not cached. Nothing, after logging, if it cannot be loaded.
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view location) {
    return std::dynamic_pointer_cast<const T>(TryLoad(location));
  }
  template <class T>
  static std::vector<std::shared_ptr<const T>> LoadAll(std::string_view location) {
    return AllAs<T>(TryLoadGroup(location));
  }
  static Node* Instantiate(std::string_view location, Node& parent);

  void UnloadUnusedAssets();
  void UnloadAllAssets();

 private:
  using Deliver = std::function<void(const AssetHandle&)>;
  struct LoadJob {
    std::string location;
    Deliver deliver;
  };

  template <class T>
  static Deliver As(Owner& owner, Loaded<T> callback) {
    return owner.Guard(
        [callback](const AssetHandle& asset) { Invoke(callback, std::dynamic_pointer_cast<const T>(asset)); });
  }
  template <class T>
  static std::vector<std::shared_ptr<const T>> AllAs(const std::vector<AssetHandle>& assets) {
    std::vector<std::shared_ptr<const T>> typed;
    for (const AssetHandle& asset : assets) typed.push_back(std::dynamic_pointer_cast<const T>(asset));
    return typed;
  }

  static AssetHandle TryLoad(std::string_view location);
  static std::vector<AssetHandle> TryLoadGroup(std::string_view location);
  void LoadCached(std::string location, Deliver deliver);
  Routine LoadLater(std::string location, Deliver deliver);
  Routine LoadGroupLater(std::string location, std::function<void(const std::vector<AssetHandle>&)> deliver);
  Routine RunLoadQueue(Progress progress, Action complete);
  Routine UpdatePackage();
  Routine Download();
  bool ReportFailure(const Operation& stage, const std::string& text);
  void OnDisable() override { UnloadAllAssets(); }

  Signal<float, const std::string&> _onProgress;
  Signal<const std::string&, const std::string&> _onError;
  Signal<> _onCompleted;
  std::unordered_map<std::string, AssetHandle> _handlePools;
  std::deque<LoadJob> _loadQueue;
  std::vector<AssetHandle> _preloaded;
};

// The sprite "Group/Name", at once. Nothing, after logging, if there is none.
inline SpritePtr SpriteNamed(std::string_view name) {
  return ResourcesManager::Load<Sprite>(std::string(kSpriteFolder).append(name));
}

}  // namespace market
