#include "engine/render/Textures.h"

#include <GLES3/gl3.h>

#include <numeric>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/PngReader.h"
#include "engine/text/Fonts.h"

namespace market {
namespace {

constexpr std::size_t kBudgetBytes = 60 << 20;
constexpr double kUnusedSeconds = 180;
constexpr int kStripRows = 64;

GLuint NewTexture(GLint format, int width, int height, const void* pixels) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format == GL_R8 ? GL_RED : format, GL_UNSIGNED_BYTE, pixels);
  return id;
}

}  // namespace

Textures::Textures() {
  const Picture::Pixel white{255, 255, 255, 255};
  _white = NewTexture(GL_RGBA, 1, 1, &white);
}

Textures::~Textures() {
  for (const Page& page : _pages) glDeleteTextures(1, &page.id);
  glDeleteTextures(1, &_white);
  glDeleteTextures(1, &_glyphs);
}

void Textures::Bind(const DrawList::Material& material) {
  if (material.glyphs) return BindGlyphs();
  if (!material.texture) return glBindTexture(GL_TEXTURE_2D, _white);

  const auto found = std::find_if(_pages.begin(), _pages.end(),
                                  [&](const Page& page) { return page.texture.lock() == material.texture; });
  Page& page = found != _pages.end() ? *found : Load(material.texture);
  page.usedThisFrame = true;
  page.lastUsed = Clock::Now();
  glBindTexture(GL_TEXTURE_2D, page.id);
}

Textures::Page& Textures::Load(const std::shared_ptr<const Texture>& texture) {
  Page& page = _pages.emplace_back(Page{texture});
  if (!texture->pixels.empty()) {
    page.id = NewTexture(GL_RGBA, texture->width, texture->height, texture->pixels.data());
    page.bytes = texture->pixels.size();
    return page;
  }
  const bool loaded = Contained([&] {
    PngReader reader(texture->file);
    const int width = reader.Width(), height = reader.Height();
    page.id = NewTexture(GL_RGBA, width, height, nullptr);
    std::vector<Picture::Pixel> strip(width * kStripRows);
    for (int top = 0; top < height; top += kStripRows) {
      const int rows = std::min(kStripRows, height - top);
      reader.Read(std::span(strip).first(width * rows));
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    }
    page.bytes = sizeof(Picture::Pixel) * width * height;
  });
  if (!loaded) {
    const Picture::Pixel clear{};
    glDeleteTextures(1, &page.id);
    page.id = NewTexture(GL_RGBA, 1, 1, &clear);
  }
  return page;
}

void Textures::BindGlyphs() {
  constexpr int kSize = GlyphAtlas::kSize;
  GlyphAtlas& atlas = Fonts::Get().Atlas();
  GlyphAtlas::Rows rows = atlas.TakeChangedRows();
  if (_glyphs == 0) {
    _glyphs = NewTexture(GL_R8, kSize, kSize, nullptr);
    // Read as premultiplied white, coverage needs no shader of its own.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    rows = {0, static_cast<int>(atlas.Pixels().size()) / kSize};
  }

  glBindTexture(GL_TEXTURE_2D, _glyphs);
  if (rows.first >= rows.end) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, kSize, rows.end - rows.first, GL_RED, GL_UNSIGNED_BYTE,
                  &atlas.Pixels()[rows.first * kSize]);
}

void Textures::EndFrame() {
  std::sort(_pages.begin(), _pages.end(), [](const Page& a, const Page& b) { return a.lastUsed < b.lastUsed; });
  std::size_t bytes = Bytes();
  for (Page& page : _pages) {
    const bool wanted =
        !page.texture.expired() && bytes <= kBudgetBytes && Clock::Now() - page.lastUsed < kUnusedSeconds;
    if (std::exchange(page.usedThisFrame, false) || wanted) continue;
    glDeleteTextures(1, &page.id);
    page.id = 0;
    bytes -= page.bytes;
  }
  std::erase_if(_pages, [](const Page& page) { return page.id == 0; });
}

std::size_t Textures::Bytes() const {
  return std::accumulate(_pages.begin(), _pages.end(), std::size_t{0},
                         [](std::size_t sum, const Page& page) { return sum + page.bytes; });
}

}  // namespace market
