// The fixture of the framework's tests: the application with its UI manager and the real package, but no game.
#pragma once

#include "framework/assets/ResourcesManager.h"
#include "framework/ui/UIManager.h"
#include "support/EditedPackage.h"
#include "support/EngineTest.h"

namespace market {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class FrameworkTest : public testing::Test {
 protected:
  void SetUp() override { Launch(); }

  // Again on the same data folder is a relaunch.
  void Launch() {
    app.emplace(Application::Options{
        .dataFolder = data.Path(), .packageFolder = package.Path(), .settings = settings, .simulatedNow = 1.77e9});
    Node& root = ManagerRoot::Current().node();
    root.FillParent();
    ResourcesManager::Instantiate("UIManager", root)->Find<UIManager>("").Init();
  }

  static Node& Build(std::string_view xml) {
    return std::make_shared<Template>("Test", xml, Assets::Get())->Instantiate(Stage::Root());
  }

  void Frame() { app->Frame(1.0 / 60); }
  void Wait(double seconds) {
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) Frame();
  }

  void Press(Vec2 point) {
    Input::Get().PointerDown(point);
    Frame();
  }
  void Release(Vec2 point) {
    Input::Get().PointerUp(point);
    Frame();
  }
  void Tap(const Node& node) {
    const Vec2 point = node.CanvasRect().Center();
    Press(point);
    Release(point);
  }

  // What has been noted since the last look.
  std::vector<std::string> Noted() { return std::exchange(notes, {}); }
  Action Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  LogCapture log;
  TempFolder data;
  EditedPackage package;
  SettingsValues settings;
  std::vector<std::string> notes;
  Owner owner;
  std::optional<Application> app;
};

}  // namespace market
