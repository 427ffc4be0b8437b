#include "engine/render/DrawList.h"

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
void AddClipped(std::vector<Point>& points, Polygon polygon, const Rect& clip) {
  polygon.Cut([&](Vec2 p) { return p.x - clip.min.x; });
  polygon.Cut([&](Vec2 p) { return clip.max.x - p.x; });
  polygon.Cut([&](Vec2 p) { return p.y - clip.min.y; });
  polygon.Cut([&](Vec2 p) { return clip.max.y - p.y; });
  for (int i = 2; i < polygon.count; ++i) {
    points.insert(points.end(), {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]});
  }
}

// Whether a pixel covers so many texels that a single sample would skip some. The first triangle speaks for all.
bool MuchReduced(const Mesh& mesh, const Affine& toWindow) {
  constexpr float kMostTexelsAcross = 2.2f;
  const Vertex &a = mesh.vertices[mesh.indices[0]], &b = mesh.vertices[mesh.indices[1]],
               &c = mesh.vertices[mesh.indices[2]];
  const auto area = [](Vec2 u, Vec2 v) { return std::abs(u.x * v.y - u.y * v.x); };
  const float texels = area(b.uv - a.uv, c.uv - a.uv) * static_cast<float>(mesh.texture->width * mesh.texture->height);
  const float pixels = area(b.position - a.position, c.position - a.position) * std::abs(toWindow.Determinant());
  return texels > pixels * kMostTexelsAcross * kMostTexelsAcross;
}

DrawList::Material MaterialOf(const Mesh& mesh, bool grey, const Affine& toWindow) {
  using enum DrawList::Shader;
  const bool glyphs = mesh.glyphScale > 0;
  if (!mesh.outline.empty()) return {Outline, mesh.texture, glyphs};
  if (mesh.texture) return {grey ? Grey : MuchReduced(mesh, toWindow) ? Reduced : Textured, mesh.texture};
  return {glyphs ? Textured : Flat, nullptr, glyphs};
}

int GlyphGeneration() { return Fonts::Exists() ? Fonts::Get().Atlas().Generation() : 0; }

}  // namespace

void DrawList::Build() {
  Stage& stage = Stage::Get();
  stage.FlushLayout();
  const Vec2 middle = stage.CanvasToWindow({});
  const float scale = stage.PixelsPerUnit();
  _canvasToWindow = Affine::From({middle.x, stage.WindowSize().y - middle.y}, 0, {scale, scale});

  const int generation = GlyphGeneration();
  Collect();
  // A glyph atlas that was emptied on the way has taken the glyphs of the earlier texts with it.
  if (GlyphGeneration() != generation) Collect();
}

void DrawList::Collect() {
  for (Batch& batch : _batches) {
    batch.material = {};
    batch.points.clear();
    batch.outlines.clear();
    batch.areas.clear();
  }
  _batchCount = 0;

  WalkVisible<Walk::Drawing>(Stage::Root(), [&](Node& node, const Placement& at) {
    Graphic* graphic = node.GetGraphic();
    if (!graphic || !Overlap((at.toCanvas * node.LocalRect()).Grown(kOverhang), at.clip)) return;
    const Affine toWindow = _canvasToWindow * at.toCanvas;
    Contained([&] {
      graphic->PrepareToDraw(std::sqrt(std::abs(toWindow.Determinant())));
      Add(graphic->GetMesh(), at, toWindow);
    });
  });
}

void DrawList::Add(const Mesh& mesh, const Placement& at, Affine toWindow) {
  if (mesh.indices.size() < 3) return;
  // Glyphs at their true size are sharp only when they sit on whole pixels.
  if (std::abs(toWindow.xAxis.x - mesh.glyphScale) < 1e-3f && toWindow.xAxis.y == 0) {
    toWindow.origin = {std::floor(toWindow.origin.x + 0.51f), std::floor(toWindow.origin.y + 0.51f)};
  }

  const Material material = MaterialOf(mesh, at.grey, toWindow);
  const bool greyTint = at.grey && material.shader != Shader::Grey;
  const auto shade = [&](Color color) { return Premultiplied(greyTint ? Greyed(color) : color, at.opacity); };

  _points.clear();
  for (const Vertex& vertex : mesh.vertices) {
    _points.push_back({toWindow * vertex.position, vertex.uv, shade(vertex.color)});
  }
  for (const auto& [rect, uv, color, follows] : mesh.halos) {
    // An outline shows through a fading character and muddies it, so it fades ahead of it.
    const float alpha = mesh.vertices.at(follows).color.a;
    const Rgba tint = shade(color.WithAlpha(color.a * alpha * alpha * at.opacity));
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
      _points.push_back({toWindow * rect.At(corner), uv.At(corner), tint});
    }
  }

  Rect area{_points[0].position, _points[0].position};
  bool shows = !mesh.outline.empty();
  for (const Point& point : _points) {
    area = area.Union({point.position, point.position});
    shows |= point.color[3] > 0;
  }
  const Rect clip = _canvasToWindow * at.clip;
  if (!shows || !area.Overlaps(clip)) return;

  Batch& batch = BatchFor(material, area.Intersection(clip));
  const bool whole = Encloses(clip, area);
  const auto addTriangle = [&](std::size_t a, std::size_t b, std::size_t c) {
    if (whole) {
      for (const std::size_t corner : {a, b, c}) batch.points.push_back(_points[corner]);
    } else {
      AddClipped(batch.points, {{_points[a], _points[b], _points[c]}, 3}, clip);
    }
    if (material.shader == Shader::Outline) {
      const OutlineChannels& channels = mesh.outline.at(a);
      const Color color = channels.color.WithAlpha(channels.color.a * mesh.vertices[a].color.a);
      batch.outlines.resize(batch.points.size(), {channels.uvBox, channels.reach, shade(color)});
    }
  };

  for (std::size_t halo = mesh.vertices.size(); halo < _points.size(); halo += 4) {
    addTriangle(halo, halo + 1, halo + 2);
    addTriangle(halo + 2, halo + 3, halo);
  }
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    addTriangle(mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]);
  }
}

// A graphic may be drawn earlier than its turn as long as it passes nothing that it overlaps. The further back it goes,
// the more room it leaves for those that lie on top of it.
DrawList::Batch& DrawList::BatchFor(const Material& material, const Rect& area) {
  const auto overlaps = [&](const Rect& other) { return Overlap(area, other); };
  std::size_t chosen = _batchCount;
  for (std::size_t i = _batchCount; i-- > 0;) {
    const Batch& batch = _batches[i];
    if (batch.material == material) chosen = i;
    if (overlaps(batch.bounds) && std::any_of(batch.areas.rbegin(), batch.areas.rend(), overlaps)) break;
  }

  if (chosen == _batchCount) {
    if (_batchCount++ == _batches.size()) _batches.emplace_back();
    _batches[chosen].material = material;
    _batches[chosen].bounds = area;
  }
  Batch& batch = _batches[chosen];
  batch.bounds = batch.bounds.Union(area);
  batch.areas.push_back(area);
  return batch;
}

}  // namespace market
