/*
 * Keeps the GL textures that batches draw from. Upload fills the picture atlas before the batches
 * that use it, Bind makes the texture of each batch current, and EndFrame, once after the last
 * batch, drops single pictures that the frame did not use. Glyphs reach GL only as they are bound,
 * so they must be in their atlas before their batch is bound.
 */
#include "engine/render/Textures.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "engine/text/Fonts.h"

namespace market {
namespace {

// If the picture cannot be read, the assignment never happens: it keeps the texture's size and
// gets blank pixels to match, so that an upload has a full picture to read.
Picture Unpacked(const Texture& texture) {
  Picture picture{texture.width, texture.height};
  if (!Contained([&] { picture = Picture::Of(texture); })) picture.pixels.resize(picture.width * picture.height);
  return picture;
}

// Puts the picture, with its edges repeated around it, on the bound texture. Strips are small enough to stay in cache.
void Stamp(const Picture& picture, int left, int top) {
  constexpr int kBorder = PictureAtlas::kBorder, kStripRows = 32;
  const int width = picture.width + 2 * kBorder, height = picture.height + 2 * kBorder;
  std::vector<Picture::Pixel> strip(width * kStripRows);
  for (int first = 0; first < height; first += kStripRows) {
    const int rows = std::min(kStripRows, height - first);
    Picture::Pixel* to = strip.data();
    for (int y = first; y < first + rows; ++y) {
      // Clamping repeats the first and last rows, and the fills below do the same sideways, so
      // that linear filtering at an edge meets the picture's own colours and not a neighbour's.
      const Picture::Pixel* const from = &picture.At(0, std::clamp(y - kBorder, 0, picture.height - 1));
      to = std::fill_n(to, kBorder, from[0]);
      to = std::copy_n(from, picture.width, to);
      to = std::fill_n(to, kBorder, to[-1]);
    }
    // The corner given is the border's; the picture itself starts kBorder further in.
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top + first, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
  }
}

// Leaves the new texture bound, which callers rely on. The minifying filter must be set, because
// GL's default wants mipmaps and there are none. Null pixels only reserve the space.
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
  for (const auto& [texture, own] : _own) glDeleteTextures(1, &own.id);
  for (const GLuint id : {_white, _pictures, _glyphs}) glDeleteTextures(1, &id);
}

void Textures::Upload(PictureAtlas& atlas) {
  for (const auto& [texture, width, height, left, top] : atlas.TakeArrivals()) {
    // Not BGRA, with which Mesa 22 takes a short cut in software that gets tinted pictures wrong.
    if (_pictures == 0) _pictures = NewTexture(GL_RGBA, PictureAtlas::kWidth, PictureAtlas::kHeight, nullptr);
    glBindTexture(GL_TEXTURE_2D, _pictures);
    Picture picture = Unpacked(*texture);
    if (width != picture.width || height != picture.height) picture = picture.Reduced(width, height);
    Stamp(picture, left, top);
  }
}

void Textures::Bind(const DrawList::Material& material) {
  switch (material.source) {
    case DrawList::Source::White: return glBindTexture(GL_TEXTURE_2D, _white);
    case DrawList::Source::Pictures: return glBindTexture(GL_TEXTURE_2D, _pictures);
    case DrawList::Source::Glyphs: return BindGlyphs();
    case DrawList::Source::Own: return BindOwn(material.own);
  }
}

void Textures::BindOwn(const std::shared_ptr<const Texture>& texture) {
  // The key shares ownership of the texture, so its address cannot pass to another while the entry
  // stands.
  Own& own = _own[texture];
  if (own.id == 0) own.id = NewTexture(GL_RGBA, texture->width, texture->height, Unpacked(*texture).pixels.data());
  own.usedThisFrame = true;
  glBindTexture(GL_TEXTURE_2D, own.id);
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
    // A new texture holds no glyphs yet, so all rows go up, not just the changed ones.
    rows = {0, static_cast<int>(atlas.Pixels().size()) / kSize};
  }

  glBindTexture(GL_TEXTURE_2D, _glyphs);
  // The end is one past the last row: 10 to 14 uploads four rows.
  if (rows.first >= rows.end) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, kSize, rows.end - rows.first, GL_RED, GL_UNSIGNED_BYTE,
                  &atlas.Pixels()[rows.first * kSize]);
}

void Textures::EndFrame() {
  for (auto& [texture, own] : _own) {
    // The mark is cleared as it is read, so a picture used in frame 1 but not in frame 2 goes at
    // the end of frame 2. A second call in one frame would drop them all.
    if (std::exchange(own.usedThisFrame, false)) continue;
    glDeleteTextures(1, &own.id);
    own.id = 0;
  }
  std::erase_if(_own, [](const auto& entry) { return entry.second.id == 0; });
}

}  // namespace market
