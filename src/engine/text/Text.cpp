/*
 * Lays out a text within its node and builds the glyph quads for it. New content or a new font
 * size goes through Reflow(), which drops the stored layout and resizes the node where it is to
 * fit the text. Fitted() makes the layout again on demand, shrinking the font until the text fits.
 * Before drawing, PrepareToDraw() settles the scale for the glyphs and compares atlas generations,
 * because a mesh holds coordinates that an emptied atlas makes stale.
 */
#include "engine/text/Text.h"

#include "engine/scene/Stage.h"

namespace market {
namespace {

// Shares of the font size.
constexpr float kSmallestShare = 0.7f;
constexpr float kStrokeShare = 0.22f;
constexpr float kNumberWeight = 0.03f;
constexpr float kOutlinedWeight = 0.02f;  // a light fill looks thinner inside a dark outline

constexpr float kThinnestStroke = 5;
constexpr float kOverflowSlack = 0.5f;
// How far existing glyphs may be magnified while the scale is changing.
constexpr float kMostStretch = 1.3f;
// Anything larger is magnified, so that a few huge characters cannot fill the atlas.
constexpr float kLargestGlyphPixels = 256;
// As many as a mesh's 16-bit indices can reach.
constexpr std::size_t kMostVertices = 65536;

// Sizes that the eye cannot tell apart share their glyphs.
float Quantised(float pixels) { return std::round(pixels * 4) / 4; }

// Relative to the scale, so that rounding does not count as a change: at 2, a difference up to
// 0.0002 passes.
bool Differs(float scale, float other) { return std::abs(scale - other) > scale * 1e-4f; }

std::string WithLineBreaks(std::string text) {
  for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

REGISTER_COMPONENT(Text);

void Text::Configure(const Attributes& attributes) {
  Graphic::Configure(attributes);
  attributes.Read("font", _settings.font, {{"body", Font::Body}, {"number", Font::Number}});
  attributes.Read("fontsize", _settings.fontSize);
  // Written this way round to refuse NaN too. LayOut() divides by this size.
  if (!(_settings.fontSize > 0)) attributes.Fail("fontsize must be above 0");
  attributes.Read("spacing", _settings.spacing);
  attributes.Read("align", _align,
                  {{"top-left", {0, 1}},
                   {"top", {0.5f, 1}},
                   {"top-right", {1, 1}},
                   {"left", {0, 0.5f}},
                   {"center", {0.5f, 0.5f}},
                   {"right", {1, 0.5f}},
                   {"bottom-left", {0, 0}},
                   {"bottom", {0.5f, 0}},
                   {"bottom-right", {1, 0}}});
  attributes.Read("wrap", _wrap);
  attributes.Read("rich", _rich);
  attributes.Read("drop", _drop);
  if (Color color; attributes.Read("outline", color)) _outline = color;
  if (float width = 0; attributes.Read("stroke", width)) _stroke = width;
  if (const auto shrink = attributes.Get<std::string>("shrink", "true"); shrink != "true") {
    // An infinite smallest size lies above every font size, so the loop in Fitted() never runs. A
    // number is the smallest size itself, and "true" leaves the default share in force.
    _smallestSize = shrink == "false" ? INFINITY : attributes.Value<float>("shrink", shrink);
  }

  std::pair fit{false, false};
  attributes.Read("fit", fit, {{"width", {true, false}}, {"height", {false, true}}, {"both", {true, true}}});
  std::tie(_fitWidth, _fitHeight) = fit;

  _text = WithLineBreaks(std::string(Trim(attributes.Content())));
  _tagsRead = _rich;
  _content = RichText::Read(_text, _rich);
}

void Text::OnCreate() {
  Graphic::OnCreate();
  // Kept before Reflow() can resize the node. A wrapping text that fits its width wraps at this
  // one; at the node's current width, a short text would narrow the node for all later ones.
  _widest = node().Size().x;
  Reflow();
}

void Text::OnResize() {
  Graphic::OnResize();
  _layout.reset();
  // A new width gives a wrapping text a new height.
  if (_wrap && _fitHeight && !_fitWidth) Reflow();
}

void Text::Assign(std::string_view text, bool tags) {
  // Compares the source text, and the flag as well, since the same text reads differently with
  // tags and without.
  if (text == _text && tags == _tagsRead) return;
  _text = text;
  _tagsRead = tags;
  _content = RichText::Read(_text, tags);
  Reflow();
}

std::string Text::PlainText() const { return EncodeUtf8(_content.characters); }

void Text::SetFontSize(float size) {
  if (std::exchange(_settings.fontSize, std::max(size, 1.0f)) != size) Reflow();
}

void Text::Reflow() {
  _layout.reset();
  MarkDirty();
  if (!_fitWidth && !_fitHeight) return;

  // If only the height follows the text and nothing wraps, the width still limits it, so the
  // height is that of the shrunk layout. Otherwise the node takes the size of the text at its full
  // font size.
  const Vec2 now = node().Size(), wanted = _fitHeight && !_wrap && !_fitWidth ? Fitted().size : PreferredSize();
  const Vec2 size{_fitWidth ? wanted.x : now.x, _fitHeight ? wanted.y : now.y};
  // The threshold ignores rounding, and it ends the round trip when OnResize() calls Reflow()
  // again.
  if ((size - now).Length() > 0.01f) node().SetSize(size);
}

TextLayout Text::LayOut(float fontSize) const {
  TextLayout::Settings settings = _settings;
  // A ratio to the full font size: 30 out of 40 gives 0.75.
  settings.shrink = fontSize / _settings.fontSize;
  if (_wrap) settings.wrapWidth = _fitWidth ? _widest : node().Size().x;
  return TextLayout::Of(_content, settings);
}

const TextLayout& Text::Fitted() const {
  if (_layout) return *_layout;
  // By default a size of 40 may shrink to 28.
  const float smallest = std::max(_smallestSize.value_or(_settings.fontSize * kSmallestShare), 1.0f);
  float size = _settings.fontSize;
  _layout = LayOut(size);
  while (size > smallest && !Fits(_layout->size)) {
    // The last step may be shorter: 10.5 goes 9.5, 8.5, 7.5 and then 7.35. The text may still be
    // too large there, which Overflows() reports.
    size = std::max(size - 1, smallest);
    _layout = LayOut(size);
  }
  return *_layout;
}

bool Text::Fits(Vec2 size) const {
  // A node without a size on an axis sets no limit there.
  const auto within = [](float length, float room) { return room <= 0 || length <= room + kOverflowSlack; };
  const Vec2 room = node().Size();
  // An axis that follows the text cannot be too small for it.
  return (_fitWidth || within(size.x, room.x)) && (_fitHeight || within(size.y, room.y));
}

bool Text::Overflows() const { return !_content.characters.empty() && !Fits(Fitted().size); }

Vec2 Text::PreferredSize() const { return LayOut(_settings.fontSize).size; }

Vec2 Text::LineStart(const TextLayout::Line& line) const {
  const Vec2 anchor = node().LocalRect().At(_align);
  // The baseline counts down from the top of the text. With centre alignment and a text 40 high,
  // that top lies 20 above the anchor.
  return {anchor.x - line.width * _align.x, anchor.y + Fitted().size.y * (1 - _align.y) - line.baseline};
}

Rect Text::CaretRect(int index) const {
  const TextLayout& layout = Fitted();
  // The last line is left out of the search and so becomes the answer for any index past the
  // others. An index equal to a line's end stays on that line. The layout must have at least one
  // line.
  const auto line = std::find_if(layout.lines.begin(), layout.lines.end() - 1,
                                 [&](const TextLayout::Line& each) { return index <= each.end; });
  const float size = line->first < line->end ? layout.letters[line->first].size : _settings.fontSize;
  // Past the last letter the caret stands at the line's right end, and a negative index counts as
  // 0.
  const float x = index < line->end ? layout.letters[std::max(index, 0)].x : line->width;
  const Vec2 middle = LineStart(*line) + Vec2{x, size * Fonts::Get().Middle(_settings.font)}, half{0, size / 2};
  return {middle - half, middle + half};
}

void Text::PrepareToDraw(float pixelsPerUnit) {
  // Glyphs are made for a scale once it has lasted two frames. A tween stretches those it has, and only when they would
  // blur gets the next of a few fixed sizes.
  const float windowScale = Stage::Get().PixelsPerUnit();
  const bool resting = !Differs(pixelsPerUnit, std::exchange(_lastDrawnScale, pixelsPerUnit));
  // 0 means that no scale has been chosen yet.
  if (_glyphScale == 0) _glyphScale = windowScale;
  if (Differs(pixelsPerUnit, _glyphScale)) {
    if (resting) {
      Change(_glyphScale, pixelsPerUnit);
    } else if (pixelsPerUnit > _glyphScale * kMostStretch) {
      // The steps are the window's scale times powers of two, and never below the window's scale.
      // With a window scale of 2, a text at 5 gets glyphs for 8.
      Change(_glyphScale, windowScale * std::exp2(std::max(std::ceil(std::log2(pixelsPerUnit / windowScale)), 0.0f)));
    }
    // It takes another call with the same scale to find the text at rest.
    node().Redraw();
  }
  Change(_atlasGeneration, Fonts::Get().Atlas().Generation());
}

void Text::BuildMesh(Mesh& mesh) {
  const GlyphAtlas& atlas = Fonts::Get().Atlas();
  if (_glyphScale == 0) _glyphScale = Stage::Get().PixelsPerUnit();
  // Noted before any glyph is fetched, because GetGlyph() may empty the atlas and make the quads
  // already added stale.
  _atlasGeneration = atlas.Generation();
  AddGlyphs(mesh);
  if (std::exchange(_atlasGeneration, atlas.Generation()) == atlas.Generation()) return;

  // The atlas was emptied half way through.
  mesh.Clear();
  // The stored generation is the one from before this second pass, so if the atlas is emptied yet
  // again, the next PrepareToDraw() finds a difference.
  AddGlyphs(mesh);
}

void Text::AddGlyphs(Mesh& mesh) const {
  Fonts& fonts = Fonts::Get();
  const TextLayout& layout = Fitted();
  // An unset stroke counts as wanted and gets its width from the letter's size; a stroke of 0
  // turns the outline off.
  const bool outlined = _outline && _outline->a > 0 && _stroke.value_or(1) > 0;
  const float weight = _settings.font == Font::Number ? kNumberWeight : outlined ? kOutlinedWeight : 0;
  mesh.glyphScale = _glyphScale;

  for (const TextLayout::Line& line : layout.lines) {
    const Vec2 start = LineStart(line);
    for (int i = line.first; i < line.end && mesh.vertices.size() < kMostVertices; ++i) {
      const TextLayout::Letter& letter = layout.letters[i];
      const char32_t character = _content.characters[i];
      // A letter of size 100 at scale 4 would need 400 pixels; its scale becomes 2.56, which makes
      // 256. Dividing by the same scale in `placed` gives it its true size again.
      const float scale = std::min(_glyphScale, kLargestGlyphPixels / letter.size);
      // Glyph boxes are in whole pixels from the pen, so a whole-pixel pen keeps the pictures on
      // the pixel grid.
      const Vec2 pen{std::round((start.x + letter.x) * scale), std::round(start.y * scale)};
      const auto placed = [&](const Rect& box) { return Rect{(pen + box.min) / scale, (pen + box.max) / scale}; };

      GlyphStyle style{_settings.font, Quantised(letter.size * scale)};
      style.weight = style.size * weight;
      const Glyph fill = fonts.GetGlyph(character, style);
      // Blanks get neither a quad nor a halo.
      if (fill.box.Empty()) continue;

      if (outlined) {
        // Below a size of about 23 the minimum applies: 20 would give 4.4 and gets 5.
        const float stroke = _stroke.value_or(std::max(letter.size * kStrokeShare, kThinnestStroke));
        // The style still carries the fill's weight, while the halo grows from the plain shape.
        style.weight = 0;
        // The halo reaches out on one side only, so it gets half of the stroke; the fill covers
        // the other half.
        style.halo = Quantised(stroke * scale) / 2;
        style.drop = std::round(std::max(_drop, 0.0f) * scale);
        const Glyph halo = fonts.GetGlyph(character, style);
        // The number is the first vertex of the fill that follows, so the halo has to be added
        // before its quad.
        mesh.halos.push_back({placed(halo.box), halo.uv, *_outline, static_cast<int>(mesh.vertices.size())});
      }

      const std::optional<Color>& tagged = _content.looks[i].color;
      // A tagged color keeps its own alpha times that of the text, so fading the text fades it
      // too: 0.5 and 0.5 give 0.25.
      mesh.AddQuad(placed(fill.box), fill.uv, tagged ? tagged->WithAlpha(tagged->a * GetColor().a) : GetColor());
    }
  }
}

}  // namespace market
