// Switches the scene. A request during a switch, or for the current scene, is ignored.
#pragma once

#include "engine/assets/Operation.h"
#include "framework/core/SingletonMono.h"

namespace market {

class ScenesManager : public SingletonMono<ScenesManager> {
 public:
  using Progress = std::function<void(float)>;

  // A scene that cannot be loaded is logged, ends the switch and shows its error on the loading panel.
  void LoadSceneDirect(const std::string& name, Action complete = {});
  // The same by way of the scene "Loading", whose bar shows the progress.
  void LoadScene(const std::string& name, Action complete = {});
  void LoadPreScene() { LoadScene(std::string(_preSceneName)); }

  // The loads themselves: from the package, and from the application, held back until the shown progress is full.
  Routine LoadSceneAsync(std::string name, Action complete, Progress progress = {});
  Routine LoadSceneAsyn(std::string name, Action complete, Progress progress = {});

  bool IsLoading() const { return _isLoading; }
  const std::string& CurrentSceneName() const { return _curSceneName; }

 private:
  void Init() override { _curSceneName = Stage::Get().SceneName(); }
  bool BeginSwitch(const std::string& name, Action complete);
  void Activate(const std::string& name, const PendingAsset& load, const Action& complete);
  void OnLoadingSceneLoaded();
  void OnNextSceneLoaded();
  void OnLoadFailed(const std::string& name, const std::string& error);

  bool _isLoading = false;
  std::string _preSceneName, _curSceneName, _nextSceneName;
  Action _onSceneLoaded;
};

}  // namespace market
