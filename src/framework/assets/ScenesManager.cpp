/*
 * Runs one scene switch at a time, with _isLoading held from BeginSwitch until OnNextSceneLoaded
 * or OnLoadFailed. A direct switch loads the target in one step; the other loads the scene
 * "Loading" first, and its completion starts the load of the target. The loading routines poll a
 * pending asset once a frame and end in Activate, which hands the scene to the stage and then
 * calls the completion, or reports the failure.
 */
#include "framework/assets/ScenesManager.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/panels/Panel_Loading.h"
#include "framework/ui/widgets/ProgressBar.h"
#include "framework/util/Const.h"

namespace market {

namespace {

// Also stands in _curSceneName during a switch, even a direct one, which does not load this scene.
constexpr char kLoadingScene[] = "Loading";
constexpr float kProgressSeconds = 1.5f;

// The shown progress rises at a steady pace, however fast the load is.
float Advanced(float shown) { return std::min(shown + Clock::Delta() / kProgressSeconds, 1.0f); }

void ShowOnSceneBar(float progress) {
  if (auto* bar = Stage::Root().GetBelow<ProgressBar_Loading>()) bar->SetProgress(progress);
}

}  // namespace

void ScenesManager::LoadSceneDirect(const std::string& name, Action complete) {
  if (BeginSwitch(name, std::move(complete))) Start(LoadSceneAsync(name, Guard(&ScenesManager::OnNextSceneLoaded)));
}

void ScenesManager::LoadScene(const std::string& name, Action complete) {
  if (!BeginSwitch(name, std::move(complete))) return;
  Start(LoadSceneAsync(kLoadingScene, Guard(&ScenesManager::OnLoadingSceneLoaded)));
}

// Going from "Menu" to "Shop" leaves "Menu" in _preSceneName, "Loading" in _curSceneName and
// "Shop" in _nextSceneName. A refused request changes none of them, and its callback is dropped.
bool ScenesManager::BeginSwitch(const std::string& name, Action complete) {
  if (_isLoading || name == _curSceneName) return false;
  _isLoading = true;
  _nextSceneName = name;
  _preSceneName = std::exchange(_curSceneName, kLoadingScene);
  _onSceneLoaded = std::move(complete);
  return true;
}

// Takes its arguments by value, since the routine runs on after the caller has returned. It goes
// on as soon as the load is done, however little progress has been shown.
Routine ScenesManager::LoadSceneAsync(std::string name, Action complete, Progress progress) {
  const PendingAsset load = Assets::Get().LoadAsync(AssetConst::Path_Scenes + name);
  for (float shown = 0; !load->done; shown = Advanced(shown)) {
    Invoke(progress, shown);
    co_await NextFrame();
  }
  Activate(name, load, complete);
}

Routine ScenesManager::LoadSceneAsyn(std::string name, Action complete, Progress progress) {
  const PendingAsset load = Assets::Get().LoadBuiltInAsync(AssetConst::Path_Scenes + name);
  float shown = 0;
  Invoke(progress, shown);
  // A failed load does not wait for the bar. At 0.03 s a frame each step adds 0.02, so a
  // successful one takes about 50 frames.
  while (!load->done || (load->Succeeded() && shown < 1)) {
    shown = Advanced(shown);
    Invoke(progress, shown);
    co_await NextFrame();
  }
  Activate(name, load, complete);
}

void ScenesManager::Activate(const std::string& name, const PendingAsset& load, const Action& complete) {
  const auto scene = std::dynamic_pointer_cast<const Template>(load->result);
  if (!scene) return OnLoadFailed(name, load->Succeeded() ? "not a scene" : load->error);
  try {
    Stage::Get().LoadScene(*scene);
  } catch (const std::exception& error) {
    return OnLoadFailed(name, error.what());
  }
  // Outside the try, so an exception from the callback is not reported as a failed load.
  Invoke(complete);
}

void ScenesManager::OnLoadingSceneLoaded() {
  Start(LoadSceneAsync(_nextSceneName, Guard(&ScenesManager::OnNextSceneLoaded), ShowOnSceneBar));
}

void ScenesManager::OnNextSceneLoaded() {
  _curSceneName = std::exchange(_nextSceneName, {});
  // The switch is closed before the callback runs, so the callback may start another one.
  _isLoading = false;
  Invoke(std::exchange(_onSceneLoaded, {}));
}

void ScenesManager::OnLoadFailed(const std::string& name, const std::string& error) {
  Log::Error("Failed to load scene:{0} {1}", name, error);
  // BeginSwitch has overwritten the name, so the stage is asked which scene is really there.
  _curSceneName = Stage::Get().SceneName();
  _nextSceneName.clear();
  _onSceneLoaded = {};
  _isLoading = false;
  if (UIManager::Exists())
    UI().ShowLoading([error](Panel_Loading& panel) { panel.SetProgress(0, "加载场景失败" + error); });
}

}  // namespace market
