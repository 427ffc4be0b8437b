// The trials in which the harness plays and every frame is drawn in a window.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <filesystem>

#include "bench/FullShop.h"
#include "bench/Meter.h"
#include "bench/Trials.h"
#include "engine/app/Window.h"
#include "engine/render/Renderer.h"
#include "framework/ui/UIManager.h"
#include "model/shop/ShopManager.h"
#include "model/stock/CartManager.h"
#include "play/Cashier.h"
#include "play/FloorSteps.h"
#include "play/StockSteps.h"
#include "support/TempFolder.h"

namespace market::bench {
namespace {

constexpr int kFrames = 600;

// A window of the design size that does not wait for the display.
struct FreeWindow : Window {
  // Without the swap interval of 0 the frame rate could not rise above the display's refresh, and
  // the measured wall time would include waiting for it.
  FreeWindow() : Window("supermarket-bench") {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), Stage::kDesignSize.x, Stage::kDesignSize.y);
    SDL_GL_SetSwapInterval(0);
    Pump();
  }
};

// The members' order matters: the game is built first, then the window, and the renderer last
// because it takes its canvas from the window. The constructor draws one frame while the loading
// panel is up and 30 more after the start, so measuring begins on a game that has already been
// drawn.
struct WindowedGame {
  explicit WindowedGame(const std::string& dataFolder) : game({.dataFolder = dataFolder}) {
    game.WaitFor("Panel_Loading");
    Draw();
    game.WaitForStart();
    for (int frame = 0; frame < 30; ++frame) Frame();
  }

  void Draw() {
    renderer.Prepare();
    renderer.Submit();
    window.Present(renderer);
  }
  void Frame() {
    game.Step();
    Draw();
  }

  Harness game;
  FreeWindow window;
  Renderer renderer{window.CanvasCopy()};
};

// What the player's finger does before each frame.
using Gesture = std::function<void(int frame)>;

// Goes to and fro for as long as it is measured, without letting go.
Gesture Rub(Vec2 middle, Vec2 reach) {
  // Each frame adds 6 degrees, so a full swing takes 60 frames and 600 frames hold ten. With a
  // middle of {0, 60} and a reach of {340, 0}, frame 15 is at x = 340 and frame 45 at x = -340.
  // Frame 0 presses at the middle, since the sine is 0 there, and frame 599 lets go.
  return [=](int frame) {
    const Vec2 point = middle + reach * std::sin(Radians(static_cast<float>(frame) * 6));
    if (frame == 0) Input::Get().PointerDown(point);
    frame + 1 < kFrames ? Input::Get().PointerMove(point) : Input::Get().PointerUp(point);
  };
}

void MeasureScene(WindowedGame& shown, const Setting& setting, const std::string& name, const Gesture& gesture = {}) {
  Heading(name);
  // Saved before the clocks are read, so that writing the file is not counted.
  if (!setting.shotsFolder.empty()) shown.renderer.SavePng(setting.shotsFolder + "/" + name + ".png");

  std::vector<double> costs;
  int drawCalls = 0;
  const double wallBefore = WallTime(), processBefore = ProcessTime();
  for (int frame = 0; frame < kFrames; ++frame) {
    const double before = ThreadTime();
    Invoke(gesture, frame);
    shown.game.Step();
    shown.renderer.Prepare();
    // Covers the gesture, the step and the preparation on this thread; submitting and presenting
    // count only towards the wall and process times.
    costs.push_back((ThreadTime() - before) * 1000);
    drawCalls = std::max(drawCalls, shown.renderer.Submit());
    shown.window.Present(shown.renderer);
  }
  const double wall = WallTime() - wallBefore, process = ProcessTime() - processBefore;

  std::sort(costs.begin(), costs.end());
  // Of the 600 sorted costs these take number 300 and number 594, counted from 0, so at most five
  // frames can cost more than the second figure.
  AtMost("update, layout and meshing: median", costs[kFrames / 2], 1, "ms");
  AtMost("update, layout and meshing: 99th percentile", costs[kFrames * 99 / 100], 4, "ms");
  AtMost("draw calls, at their most", drawCalls, 30);
  AtLeast("frames a second", kFrames / wall, 60);
  Note("processor time of a frame, all threads", process * 1000 / kFrames, "ms");
}

struct FirstShow {
  std::string panel;
  double wall = 0, thread = 0;  // of its slowest frame
};

// In a game that has just started, so that nothing of the panel is in any cache.
std::optional<FirstShow> ShowFirst(const Setting& setting, const std::string& panel) {
  const TempFolder copy;
  // The game plays on a copy, so that whatever it saves cannot change the state in which the next
  // panel starts.
  std::filesystem::copy(setting.dataFolder, copy.Path());
  WindowedGame shown(copy.Path());
  // A panel that is already up after the start has had its first show, and gets no figure.
  if (UI().GetPanelNamed(panel)) return std::nullopt;

  FirstShow show{panel};
  for (int frame = 0; frame < 30; ++frame) {
    const double wallBefore = WallTime(), threadBefore = ThreadTime();
    if (frame == 0) shown.game.ShowPanel(panel);
    shown.Frame();
    // The two maxima are kept apart and may come from different frames.
    show.wall = std::max(show.wall, WallTime() - wallBefore);
    show.thread = std::max(show.thread, ThreadTime() - threadBefore);
  }
  if (!setting.shotsFolder.empty()) shown.renderer.SavePng(setting.shotsFolder + "/" + panel + ".png");
  return show;
}

}  // namespace

double MeasureEmptyWindow() {
  const Stage stage;
  const Input input;
  FreeWindow window;
  for (int frame = 0; frame < 3; ++frame) {
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
  }
  fmt::print("Drawn by {}\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return ResidentMiB();
}

void MeasureScenes(const Setting& setting) {
  WindowedGame shown(setting.dataFolder);
  Harness& game = shown.game;

  FullShop::WaitForRushHour(game);
  FloorSteps::GoToNextUnit(game, FloorSteps::Side::Left);
  MeasureScene(shown, setting, "The fullest shop at rush hour");
  MeasureScene(shown, setting, "The same, dragged from shelf to shelf", Rub({0, 60}, {340, 0}));

  Cashier::OpenCheckstand(game);
  game.WaitUntil([] { return !Cashier::Goods().empty(); }, 60);
  MeasureScene(shown, setting, "The checkstand, scanning a basket", [](int frame) {
    // Acts on every 30th frame, which makes at most 20 taps in 600 frames. The return after a tap
    // leaves the other goods for later turns; those with no reachable point are passed over.
    if (frame % 30 != 0) return;
    for (const Seen& good : Cashier::Goods()) {
      const std::optional<Vec2> point = good.FindReach().point;
      if (!point) continue;
      Input::Get().PointerDown(*point);
      return Input::Get().PointerUp(*point);
    }
  });
  Cashier::CloseCheckstand(game);

  StockSteps::OpenRestock(game);
  MeasureScene(shown, setting, "The ordering screen, scrolled", Rub({}, {0, 300}));
  StockSteps::ClosePage(game);

  // Emptying the cart and every cell in the model makes all goods count as sold out, which gives
  // the restock list its full length.
  CartManager::Instance().ResetCartData();
  for (const CellPtr& cell : ShopManager::Instance().Data().AllCells()) cell->Count = 0;
  game.TapWhenReady("Panel_Main/*/Button_OneKeyRestock");
  game.Wait(1);
  MeasureScene(shown, setting, "The longest list (all goods sold out), scrolled", Rub({0, -300}, {0, 600}));

  Heading("After all these scenes");
  AtMost("resident memory above an empty window", ResidentMiB() - setting.emptyWindowMiB, 100, "MiB");
}

void MeasurePanels(const Setting& setting) {
  Heading("The slowest frame of each panel's first show, drawing included (and the main thread's processor time)");
  for (const std::string& panel : PanelRegistry::Names()) {
    if (const auto show = ShowFirst(setting, panel)) {
      AtMost(fmt::format("{:<30}({:.0f} ms)", panel, show->thread * 1000), show->wall * 1000, 33, "ms");
    }
  }
}

}  // namespace market::bench
