// Draws a text in its node's rectangle, sharp at any window size. docs/templates.md lists its attributes.
#pragma once

#include <optional>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace market {

class Text : public Graphic {
 public:
  // As it was set, tags included.
  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text) { Assign(text, _rich); }
  // For what a player or a server wrote: nothing in it is a tag.
  void SetPlainText(std::string_view text) { Assign(text, false); }
  // As it reads on screen.
  std::string PlainText() const;

  float FontSize() const { return _settings.fontSize; }
  void SetFontSize(float size);
  void SetOutlineColor(Color color) { Change(_outline, std::optional(color)); }

  // Whether the text is too big for its rectangle even after shrinking.
  bool Overflows() const;
  // The room it takes when not shrunk; a wrapping text is broken at the node's width.
  Vec2 PreferredSize() const;
  // A rectangle of no width before the character at `index`, or after the last, in the node's space.
  Rect CaretRect(int index) const;

  void PrepareToDraw(float pixelsPerUnit) override;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnResize() override;
  void BuildMesh(Mesh& mesh) override;

 private:
  void Assign(std::string_view text, bool tags);
  void Reflow();
  TextLayout LayOut(float fontSize) const;
  const TextLayout& Fitted() const;
  bool Fits(Vec2 size) const;
  Vec2 LineStart(const TextLayout::Line& line) const;
  void AddGlyphs(Mesh& mesh) const;

  std::string _text;
  RichText _content;
  TextLayout::Settings _settings;
  Vec2 _align{0.5f, 0.5f};
  std::optional<Color> _outline;
  std::optional<float> _stroke, _smallestSize;
  float _drop = 2;
  float _widest = 0;  // of a text that both wraps and fits its width
  bool _rich = true, _tagsRead = true, _wrap = false, _fitWidth = false, _fitHeight = false;

  mutable std::optional<TextLayout> _layout;
  float _glyphScale = 0, _lastDrawnScale = 0;
  int _atlasGeneration = 0;
};

}  // namespace market
