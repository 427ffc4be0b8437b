// Draws a sprite, or a plain rectangle when it has none. A sprite with borders is drawn as a nine-slice.
#pragma once

#include "engine/ui/Graphic.h"

namespace market {

class Image : public Graphic {
 public:
  enum class Mode { Stretch, Fit, Tile };
  // The side from which a partly filled image grows; Clock sweeps clockwise from the top.
  enum class FillFrom { Left, Right, Bottom, Top, Clock };

  const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite) { Change(_sprite, std::move(sprite)); }
  void SetNativeSize();

  // Clamped to 0..1. A nine-slice keeps its rounded end as it fills; any other sprite is cut.
  float Fill() const { return _fill; }
  void SetFill(float fill);
  bool IsFilled() const { return _filled; }

 protected:
  void Configure(const Attributes& attributes) override;
  void BuildMesh(Mesh& mesh) override;

 private:
  Rect FilledPart(Rect whole) const;
  void AddSlices(Mesh& mesh, const Rect& rect) const;
  void AddTiles(Mesh& mesh, const Rect& rect) const;
  void AddSweep(Mesh& mesh, const Rect& rect, const Rect& uv) const;

  SpritePtr _sprite;
  Mode _mode = Mode::Stretch;
  FillFrom _fillFrom = FillFrom::Left;
  float _fill = 1;
  float _border = 1;
  bool _filled = false;
};

}  // namespace market
