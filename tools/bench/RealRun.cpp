// The trial of the game as a player starts it: its own loop, the real clock, sound and durable saves.
#include <SDL.h>

#include "bench/Meter.h"
#include "bench/Trials.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIManager.h"
#include "harness/Harness.h"

namespace market::bench {
namespace {

constexpr float kSettleSeconds = 2, kWatchedSeconds = 5;
// Of a core, for a screen on which only a little moves.
constexpr double kMovingScreen = 15;

Routine ShareOfACore(double* percent) {
  co_await Seconds(kSettleSeconds);
  const double wall = WallTime(), process = ProcessTime();
  co_await Seconds(kWatchedSeconds);
  *percent = 100 * (ProcessTime() - process) / (WallTime() - wall);
}

bool Playable() {
  const auto open = Screen::First("Panel_Main/ShopState/Button_Open");
  return open && open->Tappable() && !UI().GetPanelNamed("Panel_Loading");
}

Routine Watch(Setting setting, double launched) {
  co_await Until(Playable);
  co_await NextFrame();
  AtMost("launch to playable", WallTime() - launched, 1.5, "s");

  double percent = 0;
  co_await ShareOfACore(&percent);
  AtMost("a core's time: the shop, with its idle motion", percent, kMovingScreen, "%");
  AtMost("resident memory above an empty window", ResidentMiB() - setting.emptyWindowMiB, 100, "MiB");

  // To the game, a window that is hidden is one that is minimised; only this needs no window manager.
  SDL_HideWindow(SDL_GL_GetCurrentWindow());
  co_await ShareOfACore(&percent);
  AtMost("a core's time: minimised", percent, 2, "%");
  SDL_ShowWindow(SDL_GL_GetCurrentWindow());

  // Something or other sways on every screen, so the shop goes on behind a plain sheet.
  Node& sheet = Stage::Root().AddChild("Sheet");
  sheet.FillParent();
  sheet.Add<Image>();
  co_await ShareOfACore(&percent);
  AtMost("a core's time: a still picture", percent, 2, "%");
  Device::Quit();
}

// A new game opens on its story, which turns by itself, and then the guide's first talk.
Routine WatchTheStory() {
  const auto shown = [](std::string_view path) { return [path] { return Screen::First(path).has_value(); }; };
  co_await Until(shown("Guide/GuideCanvas/Show/Cartoon*"));
  double percent = 0;
  co_await ShareOfACore(&percent);
  AtMost("a core's time: the opening story", percent, kMovingScreen, "%");
  co_await Until(shown("Guide/GuideCanvas/Show/Talk/Image_TalkBg/Image_Arrow"));
  co_await ShareOfACore(&percent);
  AtMost("a core's time: the guide's first talk", percent, kMovingScreen, "%");
  Device::Quit();
}

void RunInWindow(const Setting& setting, Routine watch) {
  Application application({.dataFolder = setting.dataFolder,
                           .device = Device::Kind::Desktop,
                           .audio = Audio::Output::Speakers,
                           .durability = Prefs::Durability::PowerCut});
  Node& watcher = Stage::Root().AddChild("Watcher");
  Stage::Get().KeepAcrossScenes(watcher);
  Scheduler::Get().Start(watcher, std::move(watch));
  application.RunInWindow();
}

}  // namespace

void MeasureRealRun(const Setting& setting) {
  Heading("The fullest shop in the game's own loop, with music");
  RunInWindow(setting, Watch(setting, WallTime() - setting.loadingTime));
}

void MeasureStory(const Setting& setting) {
  Heading("A new game in its own loop: the story and the guide");
  RunInWindow(setting, WatchTheStory());
}

}  // namespace market::bench
