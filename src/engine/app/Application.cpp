/*
 * Steps the engine's services once a frame and, in a desktop window, paces those frames.
 * RunInWindow makes the window and the renderer, boots the first scene and then loops: take in
 * events, step a frame, draw if there is something to show, sleep until the next is due. After a
 * quiet spell the wait for events sets the pace instead, at about ten frames a second.
 */
#include "engine/app/Application.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/app/Window.h"
#include "engine/assets/Template.h"
#include "engine/render/Renderer.h"

namespace market {
namespace {

constexpr std::string_view kBootScene = "Assets/Arts/Scenes/Boot";
constexpr std::string_view kWindowIcon = "Assets/Arts/Sprites/App/Icon";

// A longer stall is not made up for, so that nothing leaps ahead.
constexpr double kLongestFrame = 1.0 / 3;
// While there is nothing new to see the game goes on in longer steps, from which any event wakes it at once.
constexpr double kRestAfter = 1.5, kRestingStep = 0.1;

template <class T>
std::shared_ptr<const T> BuiltIn(std::string_view location) {
  auto asset = std::dynamic_pointer_cast<const T>(Assets::Get().LoadBuiltInNow(location));
  if (!asset) throw std::runtime_error(Format("{0} is another kind of asset", location));
  return asset;
}

}  // namespace

std::string Application::PackageBesideProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "package";
}

Application::Application(const Options& options)
    : _settings(options.settings),
      _clock(options.simulatedNow),
      _random(options.seed),
      _device(options.device),
      _prefs(options.dataFolder, options.durability),
      _assets(options.packageFolder, options.dataFolder + "/cache", options.tablesFolder),
      _fonts(options.packageFolder + "/fonts"),
      _audio(options.audio) {}

// The stage is shut down while the other services still live, for members are destroyed only after
// this body.
Application::~Application() { _stage.Shutdown(); }

void Application::Boot() { _stage.LoadScene(*BuiltIn<Template>(kBootScene)); }

// Network answers and assets are taken in before the stage updates, so that it can use them in the
// same frame. Commit comes last, to include what the earlier steps wrote.
void Application::Frame(double seconds) {
  _clock.BeginFrame(seconds);
  _http.Update();
  _assets.Update();
  _stage.Update();
  _scheduler.Step();
  _input.EndFrame();
  _stage.EndFrame();
  _prefs.Commit();
}

void Application::SetFocus(bool focused) {
  if (!focused) _input.PointerCancel();
  _stage.SetFocus(focused);
  _prefs.Commit();
}

void Application::SetWindowSize(Vec2 pixels) {
  _stage.Resize(pixels);
  _device.SetDisplaySize(pixels);
}

void Application::RunInWindow() {
  using Steady = std::chrono::steady_clock;
  using Span = std::chrono::duration<double>;

  Window window(_settings.product_name);
  Renderer renderer(window.CanvasCopy());
  Contained([&] { window.SetIcon(*BuiltIn<Sprite>(kWindowIcon)); });
  _device.SetDisplaySize(_stage.WindowSize());
  Boot();

  double quiet = 0;
  for (auto last = Steady::now(), due = last; !_device.QuitRequested();) {
    // If the last frame began 0.03 s ago, a resting game waits up to 0.07 s for an event.
    const WindowEvents events = window.Pump(quiet > kRestAfter ? kRestingStep - Span(Steady::now() - last).count() : 0);
    if (events.closed) break;
    if (events.focused) SetFocus(*events.focused);
    _device.SetDisplaySize(_stage.WindowSize());

    const auto now = Steady::now();
    const double elapsed = Span(now - std::exchange(last, now)).count();
    Frame(std::min(elapsed, kLongestFrame));
    // The order matters: while the window is minimised TakeChanged is not called, so no change is
    // taken for a picture that is not drawn.
    const bool changed = !window.Minimised() && (_stage.TakeChanged() || events.exposed) && renderer.Prepare();
    if (changed || (events.exposed && !window.Minimised())) {
      renderer.Submit();
      window.Present(renderer);
    }
    quiet = changed || events.any ? 0 : quiet + elapsed;

    const Span interval(1.0 / _frameRate);
    // A late frame moves the due time up to now instead of leaving a debt, so no burst of frames
    // follows to catch up.
    due = std::max(due + std::chrono::duration_cast<Steady::duration>(interval), Steady::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace market
