#include "engine/render/DrawList.h"

#include <ranges>

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Visible.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Graphic.h"

namespace market {
namespace {

using Point = DrawList::Point;

// How far outside its node a graphic is expected to draw, in canvas units. Further off screen it is not even meshed.
constexpr float kOverhang = 360;
// In pixels. Below this a graphic is not worth cutting others around, nor worth being cut itself.
constexpr float kLargeArea = 100 * 100;
// In a frame that draws only what has changed.
constexpr std::size_t kMostDrawCalls = 30;
constexpr std::size_t kKeptPatches = 8;

DrawList::Rgba Premultiplied(Color color, float opacity) {
  const float alpha = Clamp01(color.a * opacity) * 255;
  const auto byte = [&](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * alpha + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

// The warm, slightly pale grey of disabled things. The grey shader does the same to pictures.
Color Greyed(Color color) {
  const float light = std::min(0.255f * color.r + 0.5f * color.g + 0.095f * color.b + 0.18f, 1.0f);
  return {light, light * 0.95f, light * 0.89f, color.a};
}

bool Encloses(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool IsUpright(const Affine& transform) { return transform.xAxis.y == 0 && transform.yAxis.x == 0; }

// The pixels that an upright rectangle is sure to fill: those whose middles lie well inside it.
Rect FilledPixels(const Rect& rect) {
  constexpr float kSlack = 0.4f;
  return {{std::ceil(rect.min.x - kSlack), std::ceil(rect.min.y - kSlack)},
          {std::floor(rect.max.x + kSlack), std::floor(rect.max.y + kSlack)}};
}

// The largest upright rectangle, of the proportions that it has when upright, inside a rectangle turned, around its
// middle. Upright, it is the rectangle itself.
Rect Inscribed(const Affine& transform, const Rect& rect) {
  if (IsUpright(transform)) return transform * rect;
  const Vec2 middle = transform * rect.Center();
  const Vec2 u = transform.xAxis * (rect.Width() / 2), v = transform.yAxis * (rect.Height() / 2);
  // A point lies inside where both of its coordinates along u and v are at most one.
  const float determinant = std::abs(u.x * v.y - u.y * v.x);
  const Vec2 half{std::max(std::abs(u.x), std::abs(v.x)), std::max(std::abs(u.y), std::abs(v.y))};
  const float widest =
      std::max(std::abs(v.y) * half.x + std::abs(v.x) * half.y, std::abs(u.y) * half.x + std::abs(u.x) * half.y);
  if (determinant == 0 || widest == 0) return {};
  const Vec2 reach = half * std::min(determinant / widest, 1.0f);
  return {middle - reach, middle + reach};
}

// Takes `cover` out of the rectangles from `first` on.
void Subtract(std::vector<Rect>& parts, std::size_t first, const Rect& cover) {
  for (std::size_t i = parts.size(); i-- > first;) {
    if (!Overlap(parts[i], cover)) continue;
    const Rect part = std::exchange(parts[i], parts.back()), hole = part.Intersection(cover);
    parts.pop_back();
    for (const Rect& rest : {Rect{part.min, {part.max.x, hole.min.y}}, Rect{{part.min.x, hole.max.y}, part.max},
                             Rect{{part.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                             Rect{{hole.max.x, hole.min.y}, {part.max.x, hole.max.y}}}) {
      if (!rest.Empty()) parts.push_back(rest);
    }
  }
}

Point Between(const Point& from, const Point& to, float t) {
  Point point{Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)};
  for (int i = 0; i < 4; ++i) point.color[i] = static_cast<std::uint8_t>(Lerp(from.color[i], to.color[i], t) + 0.5f);
  return point;
}

// A triangle, or what a rectangle leaves of one.
struct Polygon {
  // Keeps the part in which `inside` is not negative.
  template <class Distance>
  void Cut(Distance inside) {
    Polygon kept;
    for (int i = 0; i < count; ++i) {
      const Point &a = corners[i], &b = corners[(i + 1) % count];
      const float da = inside(a.position), db = inside(b.position);
      if (da >= 0) kept.Add(a);
      // Always from the inner end, so that two triangles cut the edge they share at the very same point.
      if (da > 0 && db < 0) kept.Add(Between(a, b, da / (da - db)));
      if (db > 0 && da < 0) kept.Add(Between(b, a, db / (db - da)));
    }
    *this = kept;
  }

  void Add(const Point& corner) {
    if (count < std::ssize(corners)) corners[count++] = corner;
  }

  std::array<Point, 8> corners;
  int count = 0;
};

// Clipping here rather than with a scissor lets the rows of a list share their draw calls with all around them.
void AddClipped(std::vector<Point>& points, const Point& a, const Point& b, const Point& c, const Rect& clip) {
  const Rect around = Rect{a.position, a.position}.Union({b.position, b.position}).Union({c.position, c.position});
  if (!Overlap(around, clip)) return;
  if (Encloses(clip, around)) {
    points.insert(points.end(), {a, b, c});
    return;
  }

  Polygon polygon{{a, b, c}, 3};
  polygon.Cut([&](Vec2 p) { return p.x - clip.min.x; });
  polygon.Cut([&](Vec2 p) { return clip.max.x - p.x; });
  polygon.Cut([&](Vec2 p) { return p.y - clip.min.y; });
  polygon.Cut([&](Vec2 p) { return clip.max.y - p.y; });
  for (int i = 2; i < polygon.count; ++i) {
    points.insert(points.end(), {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]});
  }
}

// An upright rectangle, given by two opposite corners, stays one.
void AddClippedQuad(std::vector<Point>& points, const Point& from, const Point& to, const Rect& clip) {
  const Rect kept = Rect{from.position, from.position}.Union({to.position, to.position}).Intersection(clip);
  if (kept.Empty()) return;
  const Vec2 span = to.position - from.position, uvSpan = to.uv - from.uv;
  const Vec2 uvPerPixel{uvSpan.x / span.x, uvSpan.y / span.y};
  const auto at = [&](Vec2 p) { return Point{p, from.uv + (p - from.position) * uvPerPixel, from.color}; };
  const Point low = at(kept.min), high = at(kept.max);
  points.insert(points.end(), {low, at({kept.min.x, kept.max.y}), high, high, at({kept.max.x, kept.min.y}), low});
}

// Of the area of a picture drawn on one upright rectangle, the part that it can change: not the margins of its texture
// that are wholly transparent, short of the texels around them that filtering reads, in a reduced copy too. Past the
// texture's edge filtering finds the edge again, so a side without such a margin keeps all of the rectangle.
Rect VisibleArea(const Mesh& mesh, const Affine& toWindow, int reduction, const Rect& area) {
  const Texture* const texture = mesh.texture.get();
  if (!texture || texture->visible == Rect{{0, 0}, {1, 1}}) return area;
  if (mesh.indices.size() != 6 || !mesh.halos.empty() || !mesh.IsPlainQuad(0)) return area;
  const Vertex &from = mesh.vertices[mesh.indices[0]], &to = mesh.vertices[mesh.indices[2]];
  if (from.uv.x == to.uv.x || from.uv.y == to.uv.y) return area;

  const float reach = 1 + 2 * std::pow(PictureAtlas::kReductionStep, static_cast<float>(reduction));
  const Vec2 margin{reach / static_cast<float>(texture->width), reach / static_cast<float>(texture->height)};
  const Rect& visible = texture->visible;
  Rect shown = Rect{from.uv, from.uv}.Union({to.uv, to.uv});
  if (visible.min.x > 0) shown.min.x = std::max(shown.min.x, visible.min.x - margin.x);
  if (visible.min.y > 0) shown.min.y = std::max(shown.min.y, visible.min.y - margin.y);
  if (visible.max.x < 1) shown.max.x = std::min(shown.max.x, visible.max.x + margin.x);
  if (visible.max.y < 1) shown.max.y = std::min(shown.max.y, visible.max.y + margin.y);
  return shown.Empty() ? Rect{} : area.Intersection(toWindow * PlaceOf(shown, from, to));
}

float TexelsAcrossAPixel(const Mesh& mesh, const Affine& toWindow) {
  const float pixelsPerSquareUnit = std::abs(toWindow.Determinant());
  return mesh.texelDensity > 0 && pixelsPerSquareUnit > 0 ? std::sqrt(mesh.texelDensity / pixelsPerSquareUnit) : 1;
}

DrawList::Shader ShaderFor(const Mesh& mesh, bool grey) {
  using enum DrawList::Shader;
  if (!mesh.outline.empty()) return Outline;
  return mesh.texture && grey ? Grey : Textured;
}

// Each graphic's mesh lies somewhere else in memory. Asked for a few graphics ahead, it is there by the time it is
// needed.
constexpr std::size_t kAskAhead = 4;

void Prefetch(const void* start, std::size_t bytes) {
  for (std::size_t at = 0; at < bytes; at += 64) __builtin_prefetch(static_cast<const char*>(start) + at);
}

int GlyphGeneration() { return Fonts::Exists() ? Fonts::Get().Atlas().Generation() : 0; }

}  // namespace

void DrawList::Build(Extent extent) {
  Stage::Get().FlushLayout();
  _atlas.BeginFrame();
  const int generation = GlyphGeneration();
  Collect();
  // A glyph atlas that was emptied on the way has taken the glyphs of the earlier texts with it.
  if (GlyphGeneration() != generation) Collect();

  _damage.BeginFrame(Stage::Get().WindowSize());
  for (std::size_t i = 0; i < _items.size(); ++i) NoteLook(_items[i], i);
  _regions = _damage.EndFrame(extent == Extent::Everything || GlyphGeneration() != generation);
  // Each region takes a draw call for each kind of material in it, so a busy frame is cheaper in fewer regions. The
  // batches are counted first without their triangles.
  const auto join = [&] {
    _damage.JoinOverUnderlays(_regions,
                              std::max<std::size_t>(1, _regions.size() * kMostDrawCalls / DrawCalls() * 3 / 4));
  };
  if (_regions.size() > kMostDrawCalls / 4) {
    for (Distribute(Pass::Counting); DrawCalls() > kMostDrawCalls && _regions.size() > 1; Distribute(Pass::Counting)) {
      join();
    }
  }
  for (Distribute(Pass::Drawing); DrawCalls() > kMostDrawCalls && _regions.size() > 1; Distribute(Pass::Drawing)) {
    join();
  }
  for (const Damage::Region& region : _regions) {
    if (region.fresh) _damage.Kept(region);
  }
  FindCopies();
}

// An opaque picture on top of the underlay hides what the copy would bring, so the copy leaves its pixels out.
void DrawList::FindCopies() {
  for (Patch& patch : _patches | std::views::take(_regions.size())) {
    patch.copied.clear();
    const Damage::Region& region = patch.region;
    if (region.Plain()) continue;
    patch.copied.push_back(region.rect);
    for (std::size_t i = region.over; i < _items.size(); ++i) {
      if (Overlap(_items[i].cover, region.rect)) Subtract(patch.copied, 0, _items[i].cover);
    }
  }
}

// Puts what is to be drawn into the patches of the regions.
void DrawList::Distribute(Pass pass) {
  _bare.clear();
  for (const Damage::Region& region : _regions) {
    const auto fills = [&](const Rect& cover) { return Encloses(cover, region.rect); };
    if (region.Plain() && std::none_of(_covers.begin(), _covers.end(), fills)) _bare.push_back(region.rect);
  }

  // A few patches beyond those of this frame keep their memory for the next, but not all that a busy frame needed.
  _patches.resize(std::max(_regions.size(), std::min(_patches.size(), kKeptPatches)));
  for (std::size_t i = 0; i < _regions.size(); ++i) {
    Patch& patch = _patches[i];
    patch.region = _regions[i];
    for (Layer* layer : {&patch.underlay, &patch.top}) {
      for (Batch& batch : layer->batches) {
        batch.material = {};
        batch.points.clear();
        batch.outlines.clear();
        batch.areas.clear();
      }
      layer->count = 0;
    }
  }
  for (std::size_t i = 0; i < _items.size(); ++i) {
    if (i + kAskAhead < _items.size()) {
      const Mesh& ahead = *_items[i + kAskAhead].mesh;
      Prefetch(ahead.vertices.data(), 128);
      Prefetch(ahead.indices.data(), 64);
    }
    Contained([&] { Add(_items[i], i, pass); });
  }
}

std::size_t DrawList::DrawCalls() const {
  std::size_t calls = 0;
  for (const Patch& patch : Patches()) calls += patch.underlay.count + patch.top.count;
  return calls;
}

void DrawList::Collect() {
  _items.clear();
  _covers.clear();
  _parts.clear();

  const Stage& stage = Stage::Get();
  const Vec2 middle = stage.CanvasToWindow({});
  const float scale = stage.PixelsPerUnit();
  const Affine canvasToWindow = Affine::From({middle.x, stage.WindowSize().y - middle.y}, 0, {scale, scale});
  WalkVisible<Walk::Drawing>(Stage::Root(), [&](Node& node, const Placement& at) {
    Graphic* graphic = node.GetGraphic();
    if (!graphic || !Overlap((at.toCanvas * node.LocalRect()).Grown(kOverhang), at.clip)) return;
    _items.push_back({graphic, canvasToWindow * at.toCanvas, canvasToWindow * at.clip, at.opacity, at.grey});
  });

  for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
    if (_items.rend() - item > static_cast<std::ptrdiff_t>(kAskAhead)) {
      Prefetch(item[kAskAhead].graphic, sizeof(Graphic));
    }
    Contained([&] {
      Prepare(*item);
      FindVisibleParts(*item);
    });
  }
  std::erase_if(_items, [](const Item& item) { return item.partCount == 0; });
}

void DrawList::Prepare(Item& item) {
  Affine& toWindow = item.toWindow;
  item.graphic->PrepareToDraw(std::sqrt(std::abs(toWindow.Determinant())));
  item.mesh = &item.graphic->GetMesh();
  // Glyphs at their true size are sharp only when they sit on whole pixels.
  if (std::abs(toWindow.xAxis.x - item.mesh->glyphScale) < 1e-3f && toWindow.xAxis.y == 0) {
    toWindow.origin = {std::floor(toWindow.origin.x + 0.51f), std::floor(toWindow.origin.y + 0.51f)};
  }
  item.area = (toWindow * item.mesh->bounds).Intersection(item.clip);
  if (item.mesh->texture && !item.area.Empty()) {
    item.reduction = PictureAtlas::ReductionFor(TexelsAcrossAPixel(*item.mesh, toWindow));
  }
}

// Called from front to back, so that the covers are those of the graphics in front.
void DrawList::FindVisibleParts(Item& item) {
  if (item.area.Empty()) return;
  item.firstPart = _parts.size();
  _parts.push_back(item.area);
  for (const Rect& cover : _covers) {
    if (Overlap(cover, item.area)) Subtract(_parts, item.firstPart, cover);
  }
  item.partCount = _parts.size() - item.firstPart;
  if (item.partCount == 0) return;

  const bool untouched = item.partCount == 1 && _parts.back() == item.area;
  if (untouched || item.area.Area() < kLargeArea) {
    _parts.resize(item.firstPart);
    _parts.push_back(item.clip);
    item.partCount = 1;
  }
  if (item.opacity < 1 || item.mesh->solid.Empty()) return;
  // A reduced copy has softer edges than the picture that was measured.
  const Rect solid = Inscribed(item.toWindow, item.mesh->solid).Grown(item.reduction > 0 ? -2 : 0);
  const Rect cover = FilledPixels(solid.Intersection(item.clip));
  if (cover.Area() < kLargeArea) return;
  item.cover = cover;
  // A picture that is turned keeps all that lies under it: cutting that around it would move the odd pixel by a step.
  if (IsUpright(item.toWindow)) _covers.push_back(cover);
}

void DrawList::NoteLook(const Item& item, std::size_t index) {
  const Mesh& mesh = *item.mesh;
  Fingerprint look;
  look.AddEach(item.toWindow, item.area, item.opacity, int{item.grey}, mesh.texture.get(), mesh.look);
  const Rect changes = VisibleArea(mesh, item.toWindow, item.reduction, item.area);
  for (const Rect& part : PartsOf(item)) {
    if (const Rect noted = part.Intersection(changes); !noted.Empty()) _damage.Note(noted, look, index);
  }
}

// Where the item shows in the region: the parts of it that a whole frame would draw, not cut by the region, so
// that a patch has the same pixels as a whole frame.
void DrawList::FindClips(const Item& item, const Rect& region) {
  const Rect window{{}, Stage::Get().WindowSize()};
  _clips.clear();
  for (const Rect& part : PartsOf(item)) {
    if (Overlap(part, region)) _clips.push_back(part.Intersection(window));
  }
}

void DrawList::Add(const Item& item, std::size_t index, Pass pass) {
  const Mesh& mesh = *item.mesh;
  Material material{ShaderFor(mesh, item.grey), Source::Pictures};
  // Every point of a plain colour takes white.
  Rect onTexture{PictureAtlas::kWhite, PictureAtlas::kWhite};
  if (mesh.glyphScale > 0 || material.shader == Shader::Outline) {
    material.source = mesh.glyphScale > 0 ? Source::Glyphs : Source::White;
    onTexture = {{0, 0}, {1, 1}};
  }
  if (mesh.texture) {
    const std::optional<Rect> place = _atlas.Place(mesh.texture, item.reduction);
    material.source = place ? Source::Pictures : Source::Own;
    if (!place) material.own = mesh.texture;
    onTexture = place.value_or(onTexture);
  }
  const auto reached = [&](const Damage::Region& region) { return Overlap(region.rect, item.area); };
  if (std::none_of(_regions.begin(), _regions.end(), reached)) return;
  if (pass == Pass::Drawing) PlacePoints(item, material, onTexture);

  for (Patch& patch : _patches | std::views::take(_regions.size())) {
    const Damage::Region& region = patch.region;
    const bool under = index < region.over;
    if (!reached(region) || (under && !region.fresh)) continue;
    FindClips(item, region.rect);
    if (_clips.empty()) continue;
    Layer& layer = under ? patch.underlay : patch.top;
    if (pass == Pass::Drawing) {
      AddTo(layer, region.rect, item, material);
    } else {
      BatchFor(layer, material, item.area);
    }
  }
}

// The mesh's points in the window, with their colours and places on the texture.
void DrawList::PlacePoints(const Item& item, const Material& material, const Rect& onTexture) {
  const Mesh& mesh = *item.mesh;
  const bool greyTint = item.grey && material.shader != Shader::Grey;
  const auto shade = [&](Color color) { return Premultiplied(greyTint ? Greyed(color) : color, item.opacity); };
  _points.clear();
  Color lastColor = mesh.vertices[0].color;
  Rgba shaded = shade(lastColor);
  for (const auto& [position, uv, color] : mesh.vertices) {
    if (color != lastColor) shaded = shade(lastColor = color);
    _points.push_back({item.toWindow * position, onTexture.At(uv), shaded});
  }
  _outlines.clear();
  if (material.shader == Shader::Outline) {
    for (std::size_t i = 0; i < mesh.outline.size(); ++i) {
      const auto& [box, color, reach] = mesh.outline[i];
      _outlines.push_back({{onTexture.At(box.min), onTexture.At(box.max)},
                           reach * onTexture.Size(),
                           shade(color.WithAlpha(color.a * mesh.vertices.at(i).color.a))});
    }
  }
  for (const auto& [rect, uv, color, follows] : mesh.halos) {
    // An outline shows through a fading character and muddies it, so it fades ahead of it.
    const float alpha = mesh.vertices.at(follows).color.a;
    const Rgba tint = shade(color.WithAlpha(color.a * alpha * alpha * item.opacity));
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
      _points.push_back({item.toWindow * rect.At(corner), uv.At(corner), tint});
    }
  }
}

void DrawList::AddTo(Layer& layer, const Rect& region, const Item& item, const Material& material) {
  const Mesh& mesh = *item.mesh;
  const Affine& toWindow = item.toWindow;
  // What lies wholly outside the region cannot change it. A pixel counts where its middle is, so a margin of one is
  // more than enough.
  const Rect near = region.Grown(1);
  const auto reaches = [&](std::initializer_list<std::size_t> corners) {
    Rect around{_points[*corners.begin()].position, _points[*corners.begin()].position};
    for (const std::size_t corner : corners)
      around = around.Union({_points[corner].position, _points[corner].position});
    return Overlap(around, near);
  };

  Batch& batch = BatchFor(layer, material, item.area);
  const bool upright = IsUpright(toWindow) && material.shader != Shader::Outline;
  for (const Rect& clip : _clips) {
    const bool whole = Encloses(clip, toWindow * mesh.bounds);
    const auto addTriangle = [&](std::size_t a, std::size_t b, std::size_t c) {
      if (!reaches({a, b, c})) return;
      if (whole) {
        batch.points.insert(batch.points.end(), {_points[a], _points[b], _points[c]});
      } else {
        AddClipped(batch.points, _points[a], _points[b], _points[c], clip);
      }
      if (material.shader == Shader::Outline) batch.outlines.resize(batch.points.size(), _outlines.at(a));
    };

    for (std::size_t halo = mesh.vertices.size(); halo < _points.size(); halo += 4) {
      if (upright && !whole) {
        if (reaches({halo, halo + 2})) AddClippedQuad(batch.points, _points[halo], _points[halo + 2], clip);
      } else {
        addTriangle(halo, halo + 1, halo + 2);
        addTriangle(halo + 2, halo + 3, halo);
      }
    }
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      if (upright && !whole && mesh.IsPlainQuad(i)) {
        const std::size_t from = mesh.indices[i], to = mesh.indices[i + 2];
        if (reaches({from, to})) AddClippedQuad(batch.points, _points[from], _points[to], clip);
        i += 3;
      } else {
        addTriangle(mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]);
      }
    }
  }
}

// A graphic may be drawn earlier than its turn as long as it passes nothing that it overlaps. The further back it goes,
// the more room it leaves for those that lie on top of it.
DrawList::Batch& DrawList::BatchFor(Layer& layer, const Material& material, const Rect& area) {
  const auto overlaps = [&](const Rect& other) { return Overlap(area, other); };
  std::size_t chosen = layer.count;
  for (std::size_t i = layer.count; i-- > 0;) {
    const Batch& batch = layer.batches[i];
    if (batch.material == material) chosen = i;
    if (overlaps(batch.bounds) && std::any_of(batch.areas.rbegin(), batch.areas.rend(), overlaps)) break;
  }

  if (chosen == layer.count) {
    if (layer.count++ == layer.batches.size()) layer.batches.emplace_back();
    layer.batches[chosen].material = material;
    layer.batches[chosen].bounds = area;
  }
  Batch& batch = layer.batches[chosen];
  batch.bounds = batch.bounds.Union(area);
  batch.areas.push_back(area);
  return batch;
}

}  // namespace market
