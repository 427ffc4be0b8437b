// Breaks a text into lines and places its characters. It works in canvas units, so no window size changes a line break.
#pragma once

#include <vector>

#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"

namespace market {

struct TextLayout {
  struct Settings {
    Font font = Font::Body;
    float fontSize = 24;
    float spacing = 1.35f;
    float wrapWidth = 0;  // 0 breaks lines only where the text does
    float shrink = 1;     // scales all sizes, those of tags too
  };

  struct Letter {
    float x, advance, size;  // x counts from the start of its line
  };

  struct Line {
    int first, end;
    float width;     // without the blanks at a wrapped end
    float baseline;  // below the top of the text
  };

  static TextLayout Of(const RichText& text, const Settings& settings);

  std::vector<Letter> letters;  // one for each character
  std::vector<Line> lines;      // at least one
  Vec2 size;
};

}  // namespace market
