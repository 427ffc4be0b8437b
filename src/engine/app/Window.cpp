#include "engine/app/Window.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/assets/Sprite.h"
#include "engine/render/Picture.h"
#include "engine/scene/Stage.h"
#include "engine/text/TextField.h"
#include "engine/ui/Input.h"

namespace market {
namespace {

constexpr Vec2 kSmallestSize = Stage::kDesignSize / 4;
// Left free on the desktop for the title bar and a margin.
constexpr Vec2 kFrameRoom{20, 80};

[[noreturn]] void Fail(std::string_view problem) {
  throw std::runtime_error(Format("{0} ({1})", problem, SDL_GetError()));
}

// An attribute of the EGL configuration of the window that is drawn on now.
std::optional<EGLint> CurrentConfigAttribute(EGLint attribute) {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return std::nullopt;
  EGLint id = 0, count = 0, value = 0;
  EGLConfig config = nullptr;
  if (!eglQuerySurface(display, surface, EGL_CONFIG_ID, &id)) return std::nullopt;
  const EGLint byId[] = {EGL_CONFIG_ID, id, EGL_NONE};
  if (!eglChooseConfig(display, byId, &config, 1, &count) || count != 1) return std::nullopt;
  if (!eglGetConfigAttrib(display, config, attribute, &value)) return std::nullopt;
  return value;
}

// Asks the display to keep the window's picture from one swap to the next, and answers whether it does. Where it does,
// a frame need only copy to it what has changed.
bool KeepPictureAcrossSwaps() {
  if (!(CurrentConfigAttribute(EGL_SURFACE_TYPE).value_or(0) & EGL_SWAP_BEHAVIOR_PRESERVED_BIT)) return false;
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  EGLint behaviour = 0;
  eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
  return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

bool OnX() { return std::string_view(SDL_GetCurrentVideoDriver()) == "x11"; }

// Whether Mesa's software rasterisers draw the frames. They name themselves first in GL_RENDERER, as in
// "llvmpipe (LLVM 15.0.6, 256 bits)" or "softpipe".
bool DrawnInSoftware() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view renderer = name ? name : "";
  return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

// Whether the window has an image of its own in memory, of four bytes a pixel with a whole byte for each colour, into
// which frames can be written.
bool HasPixelsOfItsOwn(SDL_Window* window) {
  const SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return false;
  const SDL_PixelFormat& format = *surface->format;
  return format.BytesPerPixel == 4 && format.Rloss == 0 && format.Gloss == 0 && format.Bloss == 0;
}

// A row in X's usual format, which has red and blue the other way round: four pixels at a time, as words of
// little-endian red, green, blue and alpha.
void WriteSwapped(const Picture::Pixel* from, Uint32* to, int count, Uint32 opaque) {
  using Words = Uint32 __attribute__((vector_size(16)));
  constexpr int kAtOnce = sizeof(Words) / sizeof(Uint32);
  const auto swapped = [opaque](auto rgba) {
    return (rgba & 0xFF) << 16 | (rgba & 0xFF00) | (rgba >> 16 & 0xFF) | opaque;
  };
  int x = 0;
  for (; x + kAtOnce <= count; x += kAtOnce) {
    Words words;
    std::memcpy(&words, from + x, sizeof words);
    words = swapped(words);
    std::memcpy(to + x, &words, sizeof words);
  }
  for (; x < count; ++x) {
    Uint32 rgba;
    std::memcpy(&rgba, from + x, sizeof rgba);
    to[x] = swapped(rgba);
  }
}

// Writes pixels of the canvas into the window's image, upright and in its format, and answers where they went.
SDL_Rect Show(const Renderer::Pixels& strip, SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  const Renderer::Pixels::Region& region = strip.region;
  const int top = strip.height - region.y - region.height;
  const Uint32 opaque = format.Amask;
  const bool swapped =
      format.Rshift == 16 && format.Gshift == 8 && format.Bshift == 0 && SDL_BYTEORDER == SDL_LIL_ENDIAN;
  const Picture::Pixel* from = strip.pixels.data();
  for (int row = region.height - 1; row >= 0; --row, from += region.width) {
    Uint32* const to =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + (top + row) * surface.pitch) + region.x;
    if (swapped) {
      WriteSwapped(from, to, region.width, opaque);
      continue;
    }
    for (int x = 0; x < region.width; ++x) {
      const Picture::Pixel p = from[x];
      to[x] = Uint32{p[0]} << format.Rshift | Uint32{p[1]} << format.Gshift | Uint32{p[2]} << format.Bshift | opaque;
    }
  }
  return {region.x, top, region.width, region.height};
}

// Mesa's software rasteriser wakes a thread for every core at each frame. For the few changed tiles of a frame at rest,
// the waking of many costs more than their drawing, while four still draw the busiest scene well above 60 frames a
// second. A number that the environment sets stands.
void LimitRasteriserThreads() {
  constexpr unsigned kThreads = 4;
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kThreads);
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

// SDL's video subsystem, on the given driver or else on the desktop's.
class Video {
 public:
  explicit Video(const char* driver) {
    LimitRasteriserThreads();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, driver ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // The window's own image is to be a plain one in memory (shared with the X server), not a texture of yet another GL
    // context.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Through GLX a display without OpenGL ends the program before SDL can say so; EGL fails and explains.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Only a window whose events are pumped can turn a signal into a request to close.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, driver ? "1" : "0");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) Fail("there is no display to open a window on");

    // Without a desktop SDL falls back on drivers that show nothing.
    const std::string_view chosen = SDL_GetCurrentVideoDriver();
    if (!driver && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (chosen == "offscreen" || chosen == "dummy")) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("there is no display to open a window on (neither X11 nor Wayland answers)");
    }
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

Vec2 SizeThatFitsTheDisplay() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Stage::kDesignSize;
  const Vec2 room = ToVec2(usable.w, usable.h) - kFrameRoom;
  // In steps that keep both sides whole numbers of pixels.
  const float scale = std::floor(std::min(room.x / Stage::kDesignSize.x, room.y / Stage::kDesignSize.y) * 80) / 80;
  return Stage::kDesignSize * std::clamp(scale, 0.25f, 1.0f);
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) return Key::Paste;
  if (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT)) return Key::Paste;
  static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
      {SDLK_ESCAPE, Key::Escape},       {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
      {SDLK_HOME, Key::Home},           {SDLK_END, Key::End}};
  for (const auto& [code, ours] : kKeys) {
    if (code == key.sym) return ours;
  }
  return std::nullopt;
}

// The visual of the EGL configuration that SDL picks for a GL window on X, as X names it.
std::optional<std::string> VisualOfTheGLConfiguration() {
  std::optional<EGLint> visual;
  if (SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) {
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
      visual = CurrentConfigAttribute(EGL_NATIVE_VISUAL_ID);
      SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
  }
  if (!visual || *visual == 0) return std::nullopt;
  return std::to_string(*visual);
}

// SDL 2 makes a GL window on X on the screen's default visual, for it picks the EGL configuration only afterwards. On a
// screen of 16 or 30 bits that is another visual than the configuration's, and Mesa's swaps into such a window garble
// its picture. So a hidden window shows first which configuration SDL picks, and the window is made on its visual.
SDL_Window* CreateGLWindow(const std::string& title, Vec2 size, Uint32 flags) {
  // A visual that is named in the environment stands.
  const bool named = SDL_GetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID) || SDL_getenv("SDL_VIDEO_X11_VISUALID");
  // Loaded once for both windows.
  const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
  const std::optional<std::string> visual = OnX() && !named && loaded ? VisualOfTheGLConfiguration() : std::nullopt;
  if (visual) SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, visual->c_str());
  SDL_Window* const window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              std::lround(size.x), std::lround(size.y), SDL_WINDOW_OPENGL | flags);
  if (visual) SDL_ResetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID);
  if (loaded) SDL_GL_UnloadLibrary();
  return window;
}

}  // namespace

struct Window::Native {
  Native(const char* driver, const std::string& title, std::optional<Vec2> fixedSize, Uint32 flags) : video(driver) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window.reset(CreateGLWindow(title, fixedSize ? *fixedSize : SizeThatFitsTheDisplay(), flags));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("the game needs OpenGL ES 3.0, which this display does not offer");
    SDL_StopTextInput();
  }

#ifdef __SANITIZE_ADDRESS__
  // The display's and the driver's libraries lose memory when they are unloaded, so leaks are looked for only in runs
  // without a window.
  __lsan::ScopedDisabler leaksIgnored;
#endif
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const std::string& title)
    : _native(std::make_unique<Native>(nullptr, title, std::nullopt, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
  SDL_SetWindowMinimumSize(_native->window.get(), std::lround(kSmallestSize.x), std::lround(kSmallestSize.y));
  SDL_GL_SetSwapInterval(1);
  // In software, under X, a swap sends the whole window to the display, and copying the canvas to the GL window costs
  // the rasteriser a second pass. Writing only the changed regions into the window's own image, which X shares with
  // the program, costs neither; the GL window then only ever draws offscreen.
  // MARKET_WINDOW_SWAPS takes the swap all the same, as on a graphics card, so that that way can be seen without one.
  const bool swaps = std::getenv("MARKET_WINDOW_SWAPS") != nullptr;
  if (OnX() && DrawnInSoftware() && !swaps && HasPixelsOfItsOwn(_native->window.get())) {
    _copy = Renderer::Copy::Nothing;
  } else if (KeepPictureAcrossSwaps()) {
    _copy = Renderer::Copy::Changes;
  }
  ResizeStage();
}

Window::Window(Offscreen offscreen)
    : _native(std::make_unique<Native>("offscreen", "", offscreen.size, SDL_WINDOW_HIDDEN)) {
  if (offscreen.showsPixels && HasPixelsOfItsOwn(_native->window.get())) _copy = Renderer::Copy::Nothing;
  ResizeStage();
}

Window::~Window() = default;

void Window::SetIcon(const Sprite& sprite) {
  Picture picture = Picture::Of(*sprite.texture);
  // The desktop wants straight alpha.
  for (Picture::Pixel& p : picture.pixels) {
    for (int i = 0; i < 3 && p[3] > 0; ++i) p[i] = std::min(p[i] * 255 / p[3], 255);
  }
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                         picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_native->window.get(), icon);
  SDL_FreeSurface(icon);
}

WindowEvents Window::Pump(double waitSeconds) {
  FollowTextField();
  WindowEvents events;
  SDL_Event event;
  const int milliseconds = static_cast<int>(std::ceil(std::max(waitSeconds, 0.0) * 1000));
  for (bool more = SDL_WaitEventTimeout(&event, milliseconds); more; more = SDL_PollEvent(&event)) {
    events.any = true;
    Handle(event, events);
  }
  return events;
}

void Window::Handle(const SDL_Event& event, WindowEvents& events) {
  Input& input = Input::Get();
  switch (event.type) {
    case SDL_QUIT: events.closed = true; break;
    case SDL_WINDOWEVENT: HandleWindowChange(event.window.event, events); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerDown(ToCanvas(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(ToCanvas(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION: input.PointerMove(ToCanvas(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: input.Wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_KEYDOWN:
      // A held key repeats only for editing.
      if (const auto key = KeyOf(event.key.keysym); key && (!event.key.repeat || _caret)) input.KeyDown(*key);
      break;
    case SDL_KEYUP:
      if (const auto key = KeyOf(event.key.keysym)) input.KeyUp(*key);
      break;
    case SDL_TEXTINPUT: input.TextInput(event.text.text); break;
    case SDL_TEXTEDITING: input.Composition(event.edit.text); break;
    case SDL_TEXTEDITING_EXT:
      input.Composition(event.editExt.text);
      SDL_free(event.editExt.text);
      break;
  }
}

void Window::HandleWindowChange(int change, WindowEvents& events) {
  switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: ResizeStage(); [[fallthrough]];
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_EXPOSED:
      events.exposed = true;
      _wholeDue = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: events.focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Input::Get().PointerCancel();
      events.focused = false;
      break;
  }
}

void Window::Present(Renderer& renderer) {
  if (_copy != Renderer::Copy::Nothing) return SDL_GL_SwapWindow(_native->window.get());

  SDL_Surface* const surface = SDL_GetWindowSurface(_native->window.get());
  bool fits = surface != nullptr;
  std::vector<SDL_Rect> shown;
  renderer.ReadBack(std::exchange(_wholeDue, false), [&](const Renderer::Pixels& strip) {
    // Until the stage has the window's new size, what is drawn does not fit it; the first frame that does fills it.
    fits = fits && surface->w == strip.width && surface->h == strip.height;
    if (fits) shown.push_back(Show(strip, *surface));
  });
  if (!fits) {
    _wholeDue = true;
  } else if (!shown.empty()) {
    SDL_UpdateWindowSurfaceRects(_native->window.get(), shown.data(), static_cast<int>(shown.size()));
  }
}

bool Window::Minimised() const {
  return SDL_GetWindowFlags(_native->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::ResizeStage() {
  int width = 0, height = 0, points = 0;
  SDL_GL_GetDrawableSize(_native->window.get(), &width, &height);
  SDL_GetWindowSize(_native->window.get(), &points, nullptr);
  if (width <= 0 || height <= 0 || points <= 0) return;
  _pixelsPerPoint = static_cast<float>(width) / static_cast<float>(points);
  Stage::Get().Resize(ToVec2(width, height));
}

// The input method is on only while a field is being edited, with its candidates at the caret.
void Window::FollowTextField() {
  const Node* selected = Input::Get().Selected();
  const TextField* field = selected ? selected->Get<TextField>() : nullptr;
  if (!field || !field->Editing()) {
    if (std::exchange(_caret, std::nullopt)) SDL_StopTextInput();
    return;
  }

  const Rect onCanvas = field->CaretRect();
  const auto toPoints = [&](float x, float y) { return Stage::Get().CanvasToWindow({x, y}) / _pixelsPerPoint; };
  const Rect caret{toPoints(onCanvas.min.x, onCanvas.max.y), toPoints(onCanvas.max.x, onCanvas.min.y)};
  if (!_caret) SDL_StartTextInput();
  if (std::exchange(_caret, caret) == caret) return;
  const SDL_Rect area{static_cast<int>(caret.min.x), static_cast<int>(caret.min.y), static_cast<int>(caret.Width()),
                      static_cast<int>(caret.Height())};
  SDL_SetTextInputRect(&area);
}

Vec2 Window::ToCanvas(int x, int y) const { return Stage::Get().WindowToCanvas(ToVec2(x, y) * _pixelsPerPoint); }

}  // namespace market
