/*
 * Takes the game from launch to the running shop through a chain of callbacks, each step starting
 * the next. Resources are checked first, then comes the login, and configuration, scene, model and
 * game entry follow. Progress goes to a loading panel that is shown twice, once for the resource
 * check and once from the configuration onward; _loading points at the current one.
 */
#include "boot/GameRoot.h"

#include <fmt/ranges.h>

#include "engine/app/Application.h"
#include "framework/assets/ResourcesManager.h"
#include "framework/assets/ScenesManager.h"
#include "framework/audio/MusicManager.h"
#include "framework/save/PrefKeys.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/panels/Panel_Loading.h"
#include "framework/util/Const.h"
#include "framework/util/GameLoger.h"
#include "framework/util/Global.h"
#include "model/config/JsonManager.h"
#include "model/flow/GameManager.h"
#include "platform/SDKManager.h"

namespace market {

REGISTER_COMPONENT(GameRoot);

constexpr int kFrameRate = 60;

bool GameRoot::IsInternetAvailable() { return Device::NetworkReachable(); }

void GameRoot::OnCreate() {
  ManagerRoot::OnCreate();
  PlayMode = static_cast<market::PlayMode>(Settings::Get().PlayModeNumber());
  PlatType = static_cast<market::PlatType>(Settings::Get().PlatformNumber());
  GameLoger::Instance().Init();
  Application::SetFrameRate(kFrameRate);
}

Routine GameRoot::StartUp() {
  Find<UIManager>("UIManager").Init();
  co_await NextFrame();
  UI().ShowLoading(Guard(&GameRoot::CheckRes));
}

void GameRoot::CheckRes(Panel_Loading& loading) {
  _loading = loading;
  ResourcesManager::Instance().CheckRes(*this, Guard(&GameRoot::ShowProgress), {}, [this] {
    UI().HidePanel(*_loading, false);
    InitGame();
  });
}

void GameRoot::InitGame() {
  // A refused login still leads into the game.
  SDKManager::Instance().Login(Guard([this](bool) { GotoGameScene(); }));

  Global& global = Global::Instance();
  // Without a stored value both volumes start at 1.
  global.m_BGMusicVuale = Prefs::GetFloat(PrefKeys::Cache_BgMusicValue, 1);
  global.m_SoundValue = Prefs::GetFloat(PrefKeys::Cache_SoundValue, 1);
  MusicManager::Instance().ChangeBGValue(global.m_BGMusicVuale);
  MusicManager::Instance().ChangeSoundValue(global.m_SoundValue);
}

void GameRoot::GotoGameScene() { UI().ShowLoading(Guard(&GameRoot::LoadConfig)); }

void GameRoot::LoadConfig(Panel_Loading& loading) {
  // The panel of the resource check was hidden, so progress must go to this one from here on.
  _loading = loading;
  JsonManager::Instance().LoadJson();
  ResourcesManager::Instance().LoadConfig(*this, Guard(&GameRoot::ShowProgress), Guard(&GameRoot::LoadGameScene));
}

void GameRoot::LoadGameScene() {
  // Every rule of the game stands in the tables: without one of them there is no game to enter.
  if (const auto unread = JsonManager::Instance().UnreadTables(); !unread.empty()) {
    const std::string names = fmt::format("{}", fmt::join(unread, "、"));
    Log::Error("配置表读取失败：{0}", names);
    // Returning here ends the chain: the scene is not loaded, and the panel stays up with the
    // names of the unread tables.
    return ShowProgress(0, "配置表读取失败：" + names);
  }
  ScenesManager::Instance().LoadSceneDirect("Game", Guard(&GameRoot::InitModel));
}

void GameRoot::InitModel() { GameManager::Instance().Init(Guard(&GameRoot::EnterGame)); }

void GameRoot::EnterGame() {
  // Covers half of what is left: from 0.6 the bar goes to 0.8.
  ShowProgress(_progress + (1 - _progress) * 0.5f, Const::Tip_LoadingConfig);
  GameManager::Instance().EnterGame(Guard(&GameRoot::FinishLoading));
}

void GameRoot::FinishLoading() {
  ShowProgress(1, "加载完成");
  // Hiding comes before unloading, because assets still in use are not unloaded.
  UI().HidePanel(*_loading, true);
  // The title picture is large and never needed again.
  ResourcesManager::Instance().UnloadUnusedAssets();
}

void GameRoot::ShowProgress(float progress, const std::string& text) {
  _progress = progress;
  // The reference is weak, so progress reported after the panel is gone is stored but not shown.
  if (_loading) _loading->SetProgress(progress, text);
}

}  // namespace market
