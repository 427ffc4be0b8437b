#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/scene/Stage.h"

namespace market {
namespace {

// Shows in the side bars, and wherever nothing is drawn.
constexpr Color kBackdrop = Color::Hex(0x3A2014);

// Feeds one field of an array of vertices to the shader, for as long as it exists.
class Stream {
 public:
  template <class Vertex, class Field>
  Stream(Shaders::Channel channel, const std::vector<Vertex>& vertices, Field Vertex::*field) : _channel(channel) {
    if (vertices.empty()) return;
    constexpr bool kBytes = std::is_same_v<Field, DrawList::Rgba>;
    constexpr int kCount = kBytes ? sizeof(Field) : sizeof(Field) / 4;
    glVertexAttribPointer(channel, kCount, kBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, kBytes, sizeof(Vertex),
                          &(vertices.front().*field));
    glEnableVertexAttribArray(channel);
  }
  Stream(const Stream&) = delete;
  ~Stream() { glDisableVertexAttribArray(_channel); }

 private:
  Shaders::Channel _channel;
};

void Scissor(const Rect& region) {
  glScissor(static_cast<int>(region.min.x), static_cast<int>(region.min.y), static_cast<int>(region.Width()),
            static_cast<int>(region.Height()));
}

}  // namespace

// A window forgets its picture once it has shown it, unless it is asked to keep it. This keeps it in any case, so that
// only the changes need to be drawn.
class Renderer::Canvas {
 public:
  explicit Canvas(Vec2 size) : size(size), width(static_cast<int>(size.x)), height(static_cast<int>(size.y)) {
    glGenTextures(1, &_pixels);
    glBindTexture(GL_TEXTURE_2D, _pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glGenFramebuffers(1, &_frame);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _pixels, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    Delete();
    throw std::runtime_error(Format("cannot draw a picture of {0}x{1} pixels", width, height));
  }
  Canvas(const Canvas&) = delete;
  ~Canvas() { Delete(); }

  void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, _frame); }
  void CopyToWindow() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  // One draw for them all, where a software rasteriser takes a blit at a time. Drawing the frame straight into the
  // window would be cheaper still, but a software rasteriser takes short cuts on the window's format that change the
  // odd pixel, while a copy is exact.
  void CopyToWindow(std::span<const Rect> regions, Shaders& shaders) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    CopyTo(regions, shaders);
  }
  // Into another canvas of the same size, pixel for pixel. A software rasteriser copies the memory, drawing nothing.
  void CopyTo(const Canvas& other, std::span<const Rect> regions) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other._frame);
    for (const Rect& region : regions) {
      const int left = static_cast<int>(region.min.x), bottom = static_cast<int>(region.min.y);
      const int right = static_cast<int>(region.max.x), top = static_cast<int>(region.max.y);
      glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    other.Bind();
  }
  // Onto the framebuffer that is bound, which has the same size.
  void CopyTo(std::span<const Rect> regions, Shaders& shaders) const {
    std::vector<DrawList::Point> corners;
    for (const Rect& region : regions) {
      const auto at = [&](float x, float y) {
        return DrawList::Point{{x, y}, Vec2{x / size.x, y / size.y}, {255, 255, 255, 255}};
      };
      const DrawList::Point low = at(region.min.x, region.min.y), high = at(region.max.x, region.max.y);
      corners.insert(corners.end(),
                     {low, at(region.min.x, region.max.y), high, high, at(region.max.x, region.min.y), low});
    }
    glDisable(GL_BLEND);
    shaders.Use(DrawList::Shader::Textured, size);
    glBindTexture(GL_TEXTURE_2D, _pixels);
    const Stream streams[] = {{Shaders::kPosition, corners, &DrawList::Point::position},
                              {Shaders::kUv, corners, &DrawList::Point::uv},
                              {Shaders::kColor, corners, &DrawList::Point::color}};
    glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(corners.size()));
  }
  // Writes each region's pixels in turn, rows from the bottom up.
  void Read(std::span<const Pixels::Region> regions, Picture::Pixel* into) const {
    Bind();
    for (const Pixels::Region& region : regions) {
      glReadPixels(region.x, region.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE, into);
      into += static_cast<std::ptrdiff_t>(region.width) * region.height;
    }
  }

  const Vec2 size;
  const int width, height;

 private:
  void Delete() {
    glDeleteFramebuffers(1, &_frame);
    glDeleteTextures(1, &_pixels);
  }

  GLuint _frame = 0, _pixels = 0;
};

Renderer::Renderer(Copy copy) : _copy(copy) {}
Renderer::~Renderer() = default;

int Renderer::Draw() {
  _list.Build();
  return Submit();
}

bool Renderer::Prepare() {
  _list.Build(DrawList::Extent::Changes);
  return !_list.Patches().empty();
}

int Renderer::Submit() {
  const Vec2 size = Stage::Get().WindowSize();
  if (!_canvas || _canvas->size != size) {
    _underlay.reset();
    _canvas = std::make_unique<Canvas>(size);
  }
  _textures.Upload(_list.Atlas());

  const auto patches = _list.Patches();
  std::vector<Rect> regions, overUnderlay;
  for (const DrawList::Patch& patch : patches) {
    regions.push_back(patch.region.rect);
    overUnderlay.insert(overUnderlay.end(), patch.copied.begin(), patch.copied.end());
  }

  glViewport(0, 0, _canvas->width, _canvas->height);
  glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  int calls = 0;
  const auto draw = [&](const DrawList::Patch& patch, std::span<const DrawList::Batch> batches) {
    Scissor(patch.region.rect);
    for (const DrawList::Batch& batch : batches) Submit(batch);
    calls += static_cast<int>(batches.size());
  };

  // What lies under the things that move is drawn into the underlay only when it has changed, all at once, for the
  // canvas cannot be drawn on while it is.
  if (std::ranges::any_of(patches, [](const DrawList::Patch& patch) { return patch.region.fresh; })) {
    if (!_underlay) _underlay = std::make_unique<Canvas>(size);
    _underlay->Bind();
    for (const DrawList::Patch& patch : patches) {
      if (!patch.region.fresh) continue;
      Scissor(patch.region.rect);
      glClear(GL_COLOR_BUFFER_BIT);
      glEnable(GL_BLEND);
      draw(patch, patch.underlay.Batches());
    }
  }

  // Copied before anything is drawn on the canvas, so that the copies need not wait for that.
  glDisable(GL_SCISSOR_TEST);
  if (overUnderlay.empty()) {
    _canvas->Bind();
  } else {
    _underlay->CopyTo(*_canvas, overUnderlay);
  }
  glEnable(GL_SCISSOR_TEST);
  for (const Rect& region : _list.Bare()) {
    Scissor(region);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glEnable(GL_BLEND);
  for (const DrawList::Patch& patch : patches) draw(patch, patch.Batches());
  glDisable(GL_SCISSOR_TEST);

  // A window that keeps its picture needs only what has changed on it.
  if (_copy == Copy::Changes) {
    _canvas->CopyToWindow(regions, _shaders);
  } else if (_copy == Copy::Whole) {
    _canvas->CopyToWindow();
  }
  _textures.EndFrame();
  return calls;
}

void Renderer::Submit(const DrawList::Batch& batch) {
  using Point = DrawList::Point;
  using OutlinePoint = DrawList::OutlinePoint;
  _shaders.Use(batch.material.shader, Stage::Get().WindowSize());
  _textures.Bind(batch.material);
  const Stream streams[] = {{Shaders::kPosition, batch.points, &Point::position},
                            {Shaders::kUv, batch.points, &Point::uv},
                            {Shaders::kColor, batch.points, &Point::color},
                            {Shaders::kUvBox, batch.outlines, &OutlinePoint::uvBox},
                            {Shaders::kReach, batch.outlines, &OutlinePoint::reach},
                            {Shaders::kOutlineColor, batch.outlines, &OutlinePoint::color}};
  glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(batch.points.size()));
}

Picture Renderer::Capture() {
  // Texts take on a new scale in the second frame that they see it.
  _list.Build();
  Draw();
  return LastFrame();
}

Picture Renderer::LastFrame() const {
  if (!_canvas) return {};
  const int width = _canvas->width, height = _canvas->height;
  Picture picture{width, height, std::vector<Picture::Pixel>(width * height)};
  const Pixels::Region all{0, 0, width, height};
  _canvas->Read({&all, 1}, picture.pixels.data());
  const auto row = [&](int y) { return picture.pixels.begin() + y * width; };
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  return picture;
}

void Renderer::ReadBack(bool whole, const std::function<void(const Pixels&)>& show) {
  if (!_canvas) return;
  std::vector<Pixels::Region> regions;
  if (whole) {
    regions.push_back({0, 0, _canvas->width, _canvas->height});
  } else {
    for (const DrawList::Patch& patch : _list.Patches()) {
      const Rect& region = patch.region.rect;
      regions.push_back({static_cast<int>(region.min.x), static_cast<int>(region.min.y),
                         static_cast<int>(region.Width()), static_cast<int>(region.Height())});
    }
  }
  // A strip small enough to stay in the cache, in a buffer that is never cleared first.
  constexpr int kStripPixels = 1 << 15;
  _strip.resize(kStripPixels);
  for (const Pixels::Region& region : regions) {
    const int rows = std::max(1, kStripPixels / std::max(region.width, 1));
    for (int y = region.y; y < region.y + region.height; y += rows) {
      const Pixels::Region strip{region.x, y, region.width, std::min(rows, region.y + region.height - y)};
      if (strip.width * strip.height > std::ssize(_strip)) _strip.resize(strip.width * strip.height);
      _canvas->Read({&strip, 1}, _strip.data());
      show({_canvas->width,
            _canvas->height,
            strip,
            {_strip.data(), static_cast<std::size_t>(strip.width) * strip.height}});
    }
  }
}

int Renderer::SavePng(const std::string& file) {
  Capture().Save(file);
  return static_cast<int>(_list.Patches().front().Batches().size());
}

}  // namespace market
