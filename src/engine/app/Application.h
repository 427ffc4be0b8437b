// One run of the game: owns every service of the engine and steps them a frame at a time. It needs no window.
#pragma once

#include <optional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/motion/Scheduler.h"
#include "engine/net/Http.h"
#include "engine/scene/Stage.h"
#include "engine/sound/Audio.h"
#include "engine/store/Prefs.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Input.h"

namespace market {

class Application : public Service<Application> {
 public:
  struct Options {
    std::string dataFolder;
    std::string packageFolder = PackageBesideProgram();
    std::string tablesFolder;
    SettingsValues settings;
    std::uint64_t seed = 1;
    std::optional<double> simulatedNow;  // Unix seconds
    Device::Kind device = Device::Kind::Headless;
    Audio::Output audio = Audio::Output::Silent;
    Prefs::Durability durability = Prefs::Durability::Crash;
  };

  static std::string PackageBesideProgram();

  // Throws, saying why, when the data folder or the package cannot be used.
  explicit Application(const Options& options);
  // Ends the game as closing its window does, so everything is saved.
  ~Application();

  // Builds the boot scene, from which the game starts itself.
  void Boot();
  void Frame(double seconds);
  void SetFocus(bool focused);
  void SetWindowSize(Vec2 pixels);

  // Plays in a desktop window until that is closed or the game quits.
  void RunInWindow();
  static void SetFrameRate(int framesPerSecond) { Get()._frameRate = framesPerSecond; }

 private:
  // Each may use those before it, to the last moment of its life.
  Settings _settings;
  Clock _clock;
  Random _random;
  Device _device;
  Prefs _prefs;
  AndroidBridge _android;
  Http _http;
  Assets _assets;
  Fonts _fonts;
  Audio _audio;
  Scheduler _scheduler;
  Input _input;
  Stage _stage;
  int _frameRate = 60;
};

}  // namespace market
