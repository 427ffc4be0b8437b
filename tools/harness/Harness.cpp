/*
 * Drives the game frame by frame from a script: paths are looked up among the nodes on screen,
 * pointer, key and text input is queued, and a frame then runs to act on it. Waiting and touching
 * alike go through Step(), the one place where a frame runs. Once the game has ended itself,
 * Step() does nothing and a wait for something that has not come gives up at once.
 */
#include "harness/Harness.h"

#include <chrono>
#include <thread>

#include "engine/app/Window.h"
#include "engine/assets/Template.h"
#include "engine/core/DateTime.h"
#include "engine/render/Renderer.h"

namespace market {
namespace {

template <class... Args>
[[noreturn]] void Refuse(std::string_view pattern, const Args&... args) {
  throw std::runtime_error(Format(pattern, args...));
}

Application::Options ApplicationOptions(const Harness::Options& options) {
  const auto now = DateTime::Parse(options.now);
  // Refuse never returns, so `now` holds a value from here on.
  if (!now) Refuse("{0} is not a date and time", options.now);
  return {.dataFolder = options.dataFolder,
          .tablesFolder = options.tablesFolder,
          .settings = options.settings,
          .seed = options.seed,
          .simulatedNow = static_cast<double>(now->Unix())};
}

}  // namespace

// Members are built in this order and destroyed in reverse, so the window is there before the
// renderer and outlasts it.
struct Harness::Photographer {
  Window window{Window::Offscreen{Stage::Get().WindowSize()}};
  Renderer renderer;
};

// The size and the stored preferences must be in place before Boot(). The caller's preferences are
// written after the veteran ones, so they win where both set the same key.
Harness::Harness(const Options& options)
    : _application(ApplicationOptions(options)), _step(options.step), _afterFrame(options.afterFrame) {
  _application.SetWindowSize(options.size);
  if (options.veteran) WriteVeteranPrefs();
  for (const auto& [key, value] : options.prefs) Prefs::Set(key, value);
  Prefs::Flush();
  _application.Boot();
}

// Defined here because destroying the unique_ptr needs the complete Photographer, which the header
// only declares.
Harness::~Harness() = default;

void Harness::Step() {
  if (Ended()) return;
  // Without this sleep, the 600 frames of a ten-second limit could pass long before an answer
  // arrives.
  if (Http::Get().InFlight() > 0) std::this_thread::sleep_for(std::chrono::duration<double>(_step));
  _application.Frame(_step);
  if (_afterFrame) _afterFrame();
}

void Harness::Wait(double seconds) {
  // Rounded to the nearest frame: at 60 frames a second 0.25 seconds is 15 frames, and less than
  // half a frame is none.
  for (long frames = std::lround(seconds / _step); frames > 0 && !Ended(); --frames) Step();
}

bool Harness::WaitUntil(const std::function<bool()>& condition, double limit) {
  // The condition is tested before the first frame and once more after the last, so a limit of 0
  // still tests it once, and one that comes true in the game's final frame still counts.
  for (long frames = std::lround(limit / _step); !condition(); --frames) {
    if (frames <= 0 || Ended()) return false;
    Step();
  }
  return true;
}

void Harness::WaitFor(std::string_view path, double limit) {
  if (!WaitUntil([&] { return Sees(path); }, limit)) Refuse("{0} did not appear", path);
}

void Harness::WaitForGone(std::string_view path, double limit) {
  if (!WaitUntil([&] { return !Sees(path); }, limit)) Refuse("{0} did not go away", path);
}

void Harness::WaitForStart() {
  // The panel is parked for a moment between the stages of the start-up, so being out of sight is not enough.
  WaitFor("Panel_Loading");
  // No frame runs between WaitFor and this look, so the panel is still there to be found.
  const Weak<Node> loading = Look("Panel_Loading").node;
  if (!WaitUntil([&] { return !loading; }, 60)) Refuse("the game did not start");
}

bool Harness::CanTap(std::string_view path) const {
  // Only the first match in drawing order is tried; a second one that lies free does not help.
  const auto seen = Screen::First(path);
  return seen && seen->FindReach().point;
}

Seen Harness::Look(std::string_view path) const {
  auto seen = Screen::First(path);
  if (!seen) Refuse("{0} is not on screen", path);
  return std::move(*seen);
}

bool Harness::SeesText(std::string_view words, std::string_view path) const {
  // The star takes in the node itself and all below it, but also siblings whose names merely begin
  // alike: "Panel_Main" finds "Panel_MainMenu" too.
  for (const Seen& seen : Screen::All(std::string(path) + "*")) {
    if (seen.Text().value_or("").find(words) != std::string::npos) return true;
  }
  return false;
}

int Harness::Shot(const std::string& pngFile) {
  if (!_photographer) _photographer = std::make_unique<Photographer>();
  return _photographer->renderer.SavePng(pngFile);
}

void Harness::Tap(const Seen& seen) {
  const Seen::Reach reach = seen.FindReach();
  if (!reach.point) Refuse("{0} is {1}", seen.path, reach.obstacle);
  TapAt(*reach.point);
}

void Harness::TapWhenReady(std::string_view path, double limit) {
  // A target that is still on its way in could slip from under the finger.
  Rect last;
  WaitUntil([&] { return CanTap(path) && (std::exchange(last, Look(path).rect).min - last.min).Length() < 2; }, limit);
  // The outcome of the wait is not checked: after the limit Tap still tries, and throws with the
  // obstacle if there is one.
  Tap(path);
}

void Harness::TapAt(Vec2 point) {
  Down(point);
  Up(point);
}

void Harness::Drag(Vec2 from, Vec2 to, double seconds) {
  Down(from);
  // Even a drag shorter than one step gets one move. The last move has the fraction 1, so the
  // pointer has arrived before it is released.
  const int frames = std::max(1, static_cast<int>(seconds / _step));
  for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / frames));
  Up(to);
}

void Harness::Down(Vec2 point) {
  if (!Ended()) Input::Get().PointerDown(point);
  Step();
}

void Harness::Move(Vec2 point) {
  if (!Ended()) Input::Get().PointerMove(point);
  Step();
}

void Harness::Up(Vec2 point) {
  if (!Ended()) Input::Get().PointerUp(point);
  Step();
}

void Harness::Type(std::string_view text) {
  if (!Input::Get().Selected()) Refuse("no text field has the focus");
  Input::Get().TextInput(text);
  Step();
}

void Harness::Press(Key key) {
  // Both events precede the same frame, so the key is never held across frames, unlike the pointer
  // in TapAt.
  Input::Get().KeyDown(key);
  Input::Get().KeyUp(key);
  Step();
}

void Harness::Preview(std::string_view location) {
  if (_preview) _preview->Destroy();
  _preview = Stage::Root().AddChild("Panel_Preview");
  _preview->FillParent();
  Stage::Get().KeepAcrossScenes(*_preview);
  // A name without a slash and a path from "Assets/" are taken as they stand; something like
  // "Shop/Row" is looked up under the template folder.
  const std::string full = location.starts_with("Assets/") || location.find('/') == std::string_view::npos
                               ? std::string(location)
                               : std::string(kTemplateFolder).append(location);
  Assets::Get().Require<Template>(full)->Instantiate(*_preview).SetActive(true);
  Step();
}

}  // namespace market
