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

// Takes the window's place as the target of drawing, for as long as it exists.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height) {
    glGenRenderbuffers(1, &_pixels);
    glBindRenderbuffer(GL_RENDERBUFFER, _pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &_frame);
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _pixels);
  }
  OffscreenTarget(const OffscreenTarget&) = delete;
  ~OffscreenTarget() {
    glDeleteFramebuffers(1, &_frame);
    glDeleteRenderbuffers(1, &_pixels);
  }

  bool Usable() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

 private:
  GLuint _frame = 0, _pixels = 0;
};

}  // namespace

int Renderer::Draw() {
  Prepare();
  return Submit();
}

int Renderer::Submit() {
  _textures.Upload(_list.Atlas());

  const Vec2 size = Stage::Get().WindowSize();
  glViewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
  glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  for (const DrawList::Batch& batch : _list.Batches()) Submit(batch);
  _textures.EndFrame();
  return static_cast<int>(_list.Batches().size());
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
  const Vec2 size = Stage::Get().WindowSize();
  const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
  const OffscreenTarget target(width, height);
  if (!target.Usable()) throw std::runtime_error(Format("cannot draw a picture of {0}x{1} pixels", width, height));

  // Texts take on a new scale in the second frame that they see it.
  Prepare();
  Draw();

  Picture picture{width, height, std::vector<Picture::Pixel>(width * height)};
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  const auto row = [&](int y) { return picture.pixels.begin() + y * width; };
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  return picture;
}

int Renderer::SavePng(const std::string& file) {
  Capture().Save(file);
  return static_cast<int>(_list.Batches().size());
}

}  // namespace market
