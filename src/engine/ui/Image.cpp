/*
 * Builds the mesh of a sprite or plain rectangle, cut down to its fill. BuildMesh first settles
 * the rectangle, then hands it to one of four ways of drawing: tiles, a sweep, nine slices or a
 * single quad. FilledPart does the cutting for all but the sweep, and works on texture coordinates
 * as well as on rectangles.
 */
#include "engine/ui/Image.h"

namespace market {

REGISTER_COMPONENT(Image);

void Image::Configure(const Attributes& attributes) {
  Graphic::Configure(attributes);
  attributes.Read("sprite", _sprite);
  attributes.Read("mode", _mode, {{"stretch", Mode::Stretch}, {"fit", Mode::Fit}, {"tile", Mode::Tile}});
  attributes.Read("border", _border);
  // The border also scales the tiles, and a tile of no size would keep the loops of AddTiles from
  // ending.
  if (_border < 0.05f) attributes.Fail("border is too small");
  _filled = attributes.Read("fill", _fill);
  attributes.Read("from", _fillFrom,
                  {{"left", FillFrom::Left},
                   {"right", FillFrom::Right},
                   {"bottom", FillFrom::Bottom},
                   {"top", FillFrom::Top},
                   {"clock", FillFrom::Clock}});
}

void Image::SetNativeSize() {
  if (_sprite) node().SetSize(_sprite->size);
}

void Image::SetFill(float fill) {
  // Set even when the value stays the same, since IsFilled tells whether a fill was given at all.
  _filled = true;
  Change(_fill, Clamp01(fill));
}

void Image::BuildMesh(Mesh& mesh) {
  Rect rect = node().LocalRect();
  if (_fill <= 0 || GetColor().a <= 0 || rect.Empty()) return;
  if (!_sprite) return mesh.AddQuad(FilledPart(rect), {}, GetColor());

  mesh.texture = _sprite->texture;
  if (_mode == Mode::Fit) {
    // The smaller ratio wins: a sprite of 100 by 50 in a rectangle of 200 by 200 is doubled to 200
    // by 100. The new rectangle is laid around the pivot, which is the origin of the node's space.
    const Vec2 size = _sprite->size * std::min(rect.Width() / _sprite->size.x, rect.Height() / _sprite->size.y);
    rect = {-size * node().Pivot(), size - size * node().Pivot()};
  }
  // Tiles come before the sweep, so a tiled image set to Clock is cut from the left, the default
  // of FilledPart.
  if (_mode == Mode::Tile) {
    AddTiles(mesh, FilledPart(rect));
  } else if (_fillFrom == FillFrom::Clock) {
    AddSweep(mesh, rect, _sprite->uv);
  } else if (_mode == Mode::Stretch && _sprite->slice != Insets{}) {
    AddSlices(mesh, rect);
  } else {
    // The same part is cut from the rectangle and the texture, so the picture is cropped and not
    // squashed.
    mesh.AddQuad(FilledPart(rect), FilledPart(_sprite->uv), GetColor());
  }
}

Rect Image::FilledPart(Rect whole) const {
  switch (_fillFrom) {
    case FillFrom::Right: return {whole.At({1 - _fill, 0}), whole.max};
    case FillFrom::Bottom: return {whole.min, whole.At({1, _fill})};
    case FillFrom::Top: return {whole.At({0, 1 - _fill}), whole.max};
    default: return {whole.min, whole.At({_fill, 1})};
  }
}

void Image::AddSlices(Mesh& mesh, const Rect& whole) const {
  const Insets& slice = _sprite->slice;
  const Vec2 low{slice.left, slice.bottom}, high{slice.right, slice.top}, both = low + high;
  // How many times the borders fit on each axis. An axis without borders answers _border, so it
  // sets no tighter limit.
  const auto room = [&](const Rect& r) {
    return Vec2{both.x > 0 ? r.Width() / both.x : _border, both.y > 0 ? r.Height() / both.y : _border};
  };
  // Borders that do not fit shrink evenly, so that corners stay round; only a nearly empty bar squashes them.
  const float even = std::min({_border, room(whole).x, room(whole).y});
  const Rect rect = FilledPart(whole);
  // With borders of 20 on all sides and _border 1, a bar of 200 by 30 gives an even scale of 0.75.
  // Filled to a tenth it is 20 wide, so the scale across drops to 0.5 while the height keeps 0.75.
  const Vec2 scale{std::min(even, room(rect).x), std::min(even, room(rect).y)};

  const Vec2 perUnit{1 / _sprite->size.x, 1 / _sprite->size.y};
  const Rect& uv = _sprite->uv;
  // Four cuts on each axis bound the three rows and columns; uvAt holds the same cuts in the
  // texture.
  const Vec2 at[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const Vec2 uvAt[] = {uv.min, uv.At(low * perUnit), uv.At(Vec2{1, 1} - high * perUnit), uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
      if (!cell.Empty()) mesh.AddQuad(cell, {{uvAt[x].x, uvAt[y].y}, {uvAt[x + 1].x, uvAt[y + 1].y}}, GetColor());
    }
  }
}

// Tiles hang from the top left corner.
void Image::AddTiles(Mesh& mesh, const Rect& rect) const {
  constexpr size_t kMaxVertices = 65532;
  const Vec2 tile = _sprite->size * _border;
  for (float top = rect.max.y; top > rect.min.y; top -= tile.y) {
    for (float left = rect.min.x; left < rect.max.x && mesh.vertices.size() < kMaxVertices; left += tile.x) {
      const Rect cell = rect.Intersection({{left, top - tile.y}, {left + tile.x, top}});
      // A tile cut at the right or bottom keeps its top left part: with tiles 40 wide in a
      // rectangle of 100, the third is 20 wide and shows the left half.
      const Rect uv{_sprite->uv.At({0, 1 - cell.Height() / tile.y}), _sprite->uv.At({cell.Width() / tile.x, 1})};
      mesh.AddQuad(cell, uv, GetColor());
    }
  }
}

// A fan from the middle, with a point at every corner that the sweep has passed.
void Image::AddSweep(Mesh& mesh, const Rect& rect, const Rect& uv) const {
  const auto add = [&](Vec2 fraction) { mesh.vertices.push_back({rect.At(fraction), uv.At(fraction), GetColor()}); };
  add({0.5f, 0.5f});
  const float end = 360 * _fill;
  // Goes on until a point lies on the end itself. A fill of 0.3 ends at 108 degrees, so the points
  // are at 0, 45, 90 and 108, which makes three triangles.
  for (int step = 0; (step - 1) * 45 < end; ++step) {
    const float angle = Radians(std::min(step * 45.0f, end));
    const Vec2 ray{std::sin(angle), std::cos(angle)};
    // Dividing by the longer side pushes the ray out to the edge of the unit square: at 45 degrees
    // it lands on the corner (1, 1), whatever the shape of the rectangle.
    add(Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    if (step > 0) mesh.AddTriangle(0, step, step + 1);
  }
}

}  // namespace market
