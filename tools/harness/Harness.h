// The whole game without a window, on a fixed step and a simulated wall clock, played through the real pointer path.
// Whatever cannot be done throws, saying why. Paths are those of Screen.h; points are on the canvas.
#pragma once

#include <functional>
#include <memory>

#include "engine/app/Application.h"
#include "harness/Screen.h"

namespace market {

class Harness {
 public:
  static constexpr double kStep = 1.0 / 60;

  struct Options {
    std::string dataFolder;
    std::string tablesFolder;
    SettingsValues settings;
    std::uint64_t seed = 1;
    std::string now = "2026-03-01T09:00:00";  // local time
    Vec2 size{720, 1280};
    Prefs::Values prefs;   // written to the store before the game starts
    bool veteran = false;  // a new shop whose keeper has been through the tutorial
    double step = kStep;   // seconds a frame
    std::function<void()> afterFrame;
  };

  // Builds the boot scene, but runs no frame.
  explicit Harness(const Options& options);
  ~Harness();

  Application& App() { return _application; }
  // The game has ended itself; no further frame runs.
  bool Ended() const { return Device::Get().QuitRequested(); }

  // ---- Time

  void Step();
  // While an HTTP request is in flight, frames keep to real time so that the server can answer.
  void Wait(double seconds);
  // Answers whether the condition came to hold in time.
  bool WaitUntil(const std::function<bool()>& condition, double limit = 10);
  void WaitFor(std::string_view path, double limit = 10);
  void WaitForGone(std::string_view path, double limit = 10);
  // Until the loading panel has come and gone.
  void WaitForStart();

  // ---- Looking

  bool Sees(std::string_view path) const { return Screen::First(path).has_value(); }
  bool CanTap(std::string_view path) const;
  Seen Look(std::string_view path) const;
  std::string TextOf(std::string_view path) const { return Look(path).Text().value_or(""); }
  // Whether some text at or below the path contains these words.
  bool SeesText(std::string_view words, std::string_view path = "") const;
  // Draws the frame with the real renderer. Answers the number of draw calls.
  int Shot(const std::string& pngFile);

  // ---- Touching; each pointer event is followed by a frame

  void Tap(std::string_view path) { Tap(Look(path)); }
  void Tap(const Seen& seen);
  void TapWhenReady(std::string_view path, double limit = 10);
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.25);
  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up(Vec2 point);
  void Type(std::string_view text);
  void Press(Key key);

  // ---- What no tap reaches

  void ShowPanel(std::string_view className);
  // Puts any template in front of everything, in place of the last one; its path is "Panel_Preview".
  void Preview(std::string_view location);
  void Login(const std::string& channel);
  void StartReporter();

 private:
  struct Photographer;

  static void WriteVeteranPrefs();

  Application _application;
  double _step;
  std::function<void()> _afterFrame;
  std::unique_ptr<Photographer> _photographer;  // made for the first shot
  Weak<Node> _preview;
};

}  // namespace market
