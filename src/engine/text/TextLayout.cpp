/*
 * Turns characters into letters with advances, then groups them into lines, first at line feeds
 * and then, if a wrap width is set, at the breaks the line break library allows. Letters are
 * measured before any line is made, since both WrapLine and addLine read their advances. Lines are
 * added from top to bottom, and the size so far gives the top of the next one.
 */
#include "engine/text/TextLayout.h"

#include <linebreak.h>

namespace market {
namespace {

// For each character, whether a line may end after it.
std::vector<char> FindBreaks(const std::u32string& characters) {
  [[maybe_unused]] static const bool started = (init_linebreak(), true);
  const std::vector<utf32_t> codes(characters.begin(), characters.end());
  std::vector<char> breaks(codes.size());
  if (!codes.empty()) set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
  return breaks;
}

// Where the line that begins at `first` ends, given that its paragraph ends at `end`. Blanks may hang over the edge,
// and a word that is longer than a line is cut.
int WrapLine(const TextLayout& layout, const RichText& text, const std::vector<char>& breaks, int first, int end,
             float width) {
  // Keeps rounding in the summed advances from pushing out a letter that just fits.
  constexpr float kRoundingSlack = 0.01f;
  float x = 0;
  for (int i = first, lastBreak = first; i < end; ++i) {
    x += layout.letters[i].advance;
    // With a width of 10 and letters 4 wide, "ab cd" reaches 12 at the blank, which may hang, and
    // 16 at "c", so the line ends at 3, after the blank. The check on i keeps at least one
    // character in a line; without it the loop in Of would not advance.
    if (x > width + kRoundingSlack && i > first && text.characters[i] != ' ') return lastBreak > first ? lastBreak : i;
    if (breaks[i] == LINEBREAK_ALLOWBREAK) lastBreak = i + 1;
  }
  return end;
}

}  // namespace

TextLayout TextLayout::Of(const RichText& text, const Settings& settings) {
  Fonts& fonts = Fonts::Get();
  const std::u32string& characters = text.characters;
  const int count = static_cast<int>(characters.size());
  const float plainSize = settings.fontSize * settings.shrink;

  TextLayout layout;
  for (int i = 0; i < count; ++i) {
    const float size = text.looks[i].size.value_or(settings.fontSize) * settings.shrink;
    layout.letters.push_back({0, fonts.Advance(settings.font, characters[i]) * size, size});
  }

  const auto addLine = [&](int first, int end, bool wrapped) {
    // An empty line has no letters to take its height from, so it gets the plain size.
    float x = 0, width = 0, height = first == end ? plainSize : 0;
    for (int i = first; i < end; ++i) {
      Letter& letter = layout.letters[i];
      letter.x = x;
      x += letter.advance;
      if (!wrapped || characters[i] != ' ') width = x;
      height = std::max(height, letter.size);
    }
    // With size 24 and spacing 1.35, a gap of 8.4 goes above a line, except the first.
    const float top = layout.lines.empty() ? 0 : layout.size.y + (settings.spacing - 1) * plainSize;
    layout.lines.push_back({first, end, width, top + height * (0.5f + fonts.Middle(settings.font))});
    layout.size = {std::max(layout.size.x, width), top + height};
  };

  const bool wraps = settings.wrapWidth > 0;
  const std::vector<char> breaks = wraps ? FindBreaks(characters) : std::vector<char>();
  // The bound includes count, so an empty text, or one that ends in a line feed, still gets its
  // empty last line. The increment steps over the line feed.
  for (int first = 0; first <= count; ++first) {
    const int paragraphEnd = static_cast<int>(std::min(characters.find(U'\n', first), characters.size()));
    do {
      const int end = wraps ? WrapLine(layout, text, breaks, first, paragraphEnd, settings.wrapWidth) : paragraphEnd;
      addLine(first, end, wraps);
      first = end;
    } while (first < paragraphEnd);
  }
  return layout;
}

}  // namespace market
