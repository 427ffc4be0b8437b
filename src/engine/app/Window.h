// The desktop window and its GL context. It feeds the mouse and the keyboard to Input, and its size to the Stage.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

union SDL_Event;

namespace market {

class Sprite;

// What one Pump found, besides input.
struct WindowEvents {
  bool any = false;  // input counts here too
  bool closed = false;
  bool exposed = false;         // the picture has to be drawn again although nothing on the stage has changed
  std::optional<bool> focused;  // set when the focus came or went
};

class Window {
 public:
  struct Offscreen {
    Vec2 size;
    bool showsPixels = false;  // as a window drawn in software does, where the driver can
  };

  // Both need the Stage, which they resize, and throw a message for the player when there is no display or no GL.
  // A visible, resizable window that fits the display.
  explicit Window(const std::string& title);
  // A context that needs no display, for screenshots.
  explicit Window(Offscreen offscreen);
  ~Window();

  void SetIcon(const Sprite& sprite);

  // Handles the events that have come. If there are none, waits up to that long for one.
  WindowEvents Pump(double waitSeconds = 0);
  // What the renderer has to copy to the GL window each frame for Present.
  Renderer::Copy CanvasCopy() const { return _copy; }
  // Shows what the renderer drew. It waits for the display where the driver can, so the caller still paces its frames.
  void Present(Renderer& renderer);

  bool Minimised() const;

 private:
  struct Native;

  void Handle(const SDL_Event& event, WindowEvents& events);
  void HandleWindowChange(int change, WindowEvents& events);
  void ResizeStage();
  void FollowTextField();
  Vec2 ToCanvas(int x, int y) const;

  std::unique_ptr<Native> _native;
  float _pixelsPerPoint = 1;  // above 1 where the desktop scales its windows
  std::optional<Rect> _caret;
  Renderer::Copy _copy = Renderer::Copy::Whole;
  bool _wholeDue = true;  // the window has lost its picture, or has not had one yet
};

}  // namespace market
