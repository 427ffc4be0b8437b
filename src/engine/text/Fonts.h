// The game's two typefaces: their measures, and their glyphs at true pixel size. Nothing here needs a window.
#pragma once

#include <compare>
#include <memory>
#include <string>

#include "engine/core/Service.h"
#include "engine/text/GlyphAtlas.h"

namespace market {

enum class Font { Body, Number };

// How a character is to be drawn. Lengths are pixels.
struct GlyphStyle {
  Font font = Font::Body;
  float size = 0;
  float weight = 0;  // added to the thickness of every stroke
  float halo = 0;    // above 0 the picture is the character's outline, which reaches this far
  float drop = 0;    // how much lower the outline is repeated

  auto operator<=>(const GlyphStyle&) const = default;
};

struct Glyph {
  Rect box;  // in whole pixels from the pen, y up; empty for a blank
  Rect uv;
};

class Fonts : public Service<Fonts> {
 public:
  // The folder holds "body.ttc" and "number.ttf". Throws, naming the file, if one cannot be used.
  explicit Fonts(const std::string& folder);
  ~Fonts();

  // Both in font sizes: how far a character moves the pen, and how high the middle of a line lies above its baseline.
  float Advance(Font font, char32_t character);
  float Middle(Font font) const;

  // A full atlas is emptied to make room, which shows in its generation.
  Glyph GetGlyph(char32_t character, const GlyphStyle& style);
  GlyphAtlas& Atlas() { return _atlas; }
  int GlyphCount() const;

 private:
  struct State;

  std::unique_ptr<State> _state;
  GlyphAtlas _atlas;
};

}  // namespace market
