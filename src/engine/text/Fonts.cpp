/*
 * Measures characters with FreeType and draws them as coverage pictures that are kept in the glyph
 * atlas. GetGlyph() looks in a cache keyed by character and style; on a miss Draw() scales,
 * thickens and rasterises the outline, grows it if a halo is wanted, and the picture goes into the
 * atlas. Cached glyphs hold atlas coordinates, so cache and atlas must be emptied together. Glyphs
 * are loaded in font units, which lets one face serve all sizes.
 */
#include "engine/text/Fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <map>
#include <unordered_map>

#include "engine/core/Strings.h"

namespace market {
namespace {

// The collection holds one face for each region.
constexpr int kSimplifiedChineseFace = 2;
// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;

using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;

Library OpenLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
  return {library, FT_Done_FreeType};
}

float InFontSizes(FT_Face face, FT_Pos length) { return static_cast<float>(length) / face->units_per_EM; }

// A face belongs to its library, and maps its file rather than reading it.
struct Typeface {
  Typeface(const Library& library, const std::string& file, int index) {
    // Loading the zero also leaves its metrics in the face's glyph slot for the lines below. A
    // throw here leaks no face, since closing the library closes its faces.
    if (FT_New_Face(library.get(), file.c_str(), index, &face) != 0 || !FT_IS_SCALABLE(face) ||
        FT_Load_Char(face, '0', FT_LOAD_NO_SCALE) != 0) {
      throw std::runtime_error(Format("cannot read the font {0}", file));
    }
    const FT_Glyph_Metrics& zero = face->glyph->metrics;
    // Half way down the digit zero: with 1000 units to the em, a top at 700 and a height of 720
    // give 0.34.
    middle = InFontSizes(face, zero.horiBearingY - zero.height / 2);
  }

  FT_Face face = nullptr;
  float middle = 0;
  std::unordered_map<char32_t, float> advances;
};

// Grows a shape by a disc, and again `drop` rows lower. A pixel's coverage tells how far past its middle the shape's
// edge lies, which keeps the result as smooth as the shape was. The picture must have room for the growth.
Coverage Dilated(const Coverage& shape, float radius, int drop) {
  const int reach = static_cast<int>(std::ceil(radius)), side = 2 * reach + 1, width = shape.width;
  std::vector<int> brush;
  for (int y = -reach; y <= reach + drop; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      // Rows 0 to `drop` all count as the disc's centre row, so the brush is a disc swept
      // downwards without gaps: with a drop of 3, row 2 gives 0 and row 5 gives 2.
      const int down = y - std::clamp(y, 0, drop);
      // How far inside the radius the spot lies, in 255ths of a pixel. For radius 2 the centre
      // gets 510, a spot 2 away gets 0, and one at (2, 1) gets -60.
      brush.push_back(static_cast<int>((radius - std::sqrt(static_cast<float>(x * x + down * down))) * 255));
    }
  }

  Coverage grown = shape;
  const std::uint8_t* const from = shape.pixels.data();
  for (int at = 0, end = width * shape.height; at < end; ++at) {
    const int coverage = from[at];
    // The bitwise and is 255 only if the pixel and its four neighbours are all full. Such a pixel
    // is inside the shape, already full in the copy, and the edge pixels do the growing. Testing
    // for 0 first keeps the neighbour reads inside the picture, as its border is blank.
    if (coverage == 0 || (coverage & from[at - 1] & from[at + 1] & from[at - width] & from[at + width]) == 255)
      continue;
    const int* bristle = brush.data();
    for (int y = -reach; y <= reach + drop; ++y) {
      std::uint8_t* row = grown.pixels.data() + at + y * width - reach;
      // At a spot worth -60 a full pixel leaves 195 and a half covered one 68. Taking the larger
      // value also discards negative sums.
      for (int x = 0; x < side; ++x) row[x] = std::max<int>(row[x], std::min(coverage + *bristle++, 255));
    }
  }
  return grown;
}

}  // namespace

struct Fonts::State {
  explicit State(const std::string& folder)
      : body(library, folder + "/body.ttc", kSimplifiedChineseFace), number(library, folder + "/number.ttf", 0) {}

  Typeface& Of(Font font) { return font == Font::Body ? body : number; }

  // The character in font units, from the other typeface if need be, or else the mark for a missing one.
  FT_GlyphSlot Load(Font font, char32_t character) {
    // Index 0 means that the face lacks the character. The slot returned belongs to the face and
    // is overwritten by its next load, so callers must use it at once.
    for (const FT_Face face : {Of(font).face, body.face, number.face}) {
      const FT_UInt index = FT_Get_Char_Index(face, character);
      if (index != 0 && FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0) return face->glyph;
    }
    FT_Load_Glyph(body.face, 0, FT_LOAD_NO_SCALE);
    return body.face->glyph;
  }

  Coverage Draw(char32_t character, const GlyphStyle& style, Rect& box) {
    const FT_GlyphSlot slot = Load(style.font, character);
    FT_Outline& outline = slot->outline;
    // A blank has no outline; `box` stays as the caller made it.
    if (outline.n_points == 0) return {};

    // A 16.16 fixed-point factor from font units to 64ths of a pixel: size 32 with 1000 units to
    // the em gives 134218, about 2.048.
    const FT_Fixed scale = std::lround(style.size * kSubpixels * 0x10000 / slot->face->units_per_EM);
    const FT_Matrix toPixels{scale, 0, 0, scale};
    FT_Outline_Transform(&outline, &toPixels);
    const FT_Pos weight = std::lround(style.weight * kSubpixels);
    FT_Outline_Embolden(&outline, weight);
    // Emboldening grows the outline to the right and upwards, so half of it is taken back to keep
    // the character centred.
    FT_Outline_Translate(&outline, -weight / 2, -weight / 2);

    // A blank pixel all round keeps the edges smooth while the text is scaled or turned.
    FT_BBox ink;
    FT_Outline_Get_CBox(&outline, &ink);
    const auto pixels = [](FT_Pos length) { return static_cast<float>(length) / kSubpixels; };
    // Whole pixels, so that moving the outline into the picture does not shift it against the
    // pixel grid. A halo of 2.5 gets a margin of 4: 3 for the growth and 1 blank.
    box = Rect{{std::floor(pixels(ink.xMin)), std::floor(pixels(ink.yMin))},
               {std::ceil(pixels(ink.xMax)), std::ceil(pixels(ink.yMax))}}
              .Grown(std::ceil(style.halo) + 1);
    const int drop = static_cast<int>(std::lround(style.drop));
    // With y up, the repeated outline needs its extra rows below.
    box.min.y -= static_cast<float>(drop);

    Coverage picture{static_cast<int>(box.Width()), static_cast<int>(box.Height())};
    picture.pixels.resize(picture.width * picture.height);
    // A positive pitch puts the top row first, the order that Coverage uses.
    const FT_Bitmap target{.rows = static_cast<unsigned>(picture.height),
                           .width = static_cast<unsigned>(picture.width),
                           .pitch = picture.width,
                           .buffer = picture.pixels.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Translate(&outline, std::lround(-box.min.x * kSubpixels), std::lround(-box.min.y * kSubpixels));
    FT_Outline_Get_Bitmap(library.get(), &outline, &target);
    return style.halo > 0 ? Dilated(picture, style.halo, drop) : picture;
  }

  // Declared before the typefaces, whose constructors need it.
  Library library = OpenLibrary();
  Typeface body, number;
  std::map<std::pair<char32_t, GlyphStyle>, Glyph> glyphs;
};

Fonts::Fonts(const std::string& folder) : _state(std::make_unique<State>(folder)) {}

Fonts::~Fonts() = default;

float Fonts::Advance(Font font, char32_t character) {
  const auto [entry, isNew] = _state->Of(font).advances.try_emplace(character);
  // Control characters, line breaks among them, keep the 0 that try_emplace() gave them.
  if (isNew && character >= ' ') {
    const FT_GlyphSlot slot = _state->Load(font, character);
    entry->second = InFontSizes(slot->face, slot->metrics.horiAdvance);
  }
  return entry->second;
}

float Fonts::Middle(Font font) const { return _state->Of(font).middle; }

Glyph Fonts::GetGlyph(char32_t character, const GlyphStyle& style) {
  if (character <= ' ') return {};
  auto& glyphs = _state->glyphs;
  if (const auto known = glyphs.find({character, style}); known != glyphs.end()) return known->second;

  Glyph glyph;
  if (const Coverage picture = _state->Draw(character, style, glyph.box); !picture.pixels.empty()) {
    std::optional<Rect> uv = _atlas.Add(picture);
    if (!uv) {
      // Every cached glyph points into the page that is about to be emptied. The second Add()
      // fails only for a picture too large even for an empty page, which is then cached as a
      // blank.
      glyphs.clear();
      _atlas.Clear();
      uv = _atlas.Add(picture);
    }
    glyph = uv ? Glyph{glyph.box, *uv} : Glyph{};
  }
  return glyphs[{character, style}] = glyph;
}

int Fonts::GlyphCount() const { return static_cast<int>(_state->glyphs.size()); }

}  // namespace market
