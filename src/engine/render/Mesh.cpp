/*
 * Sums up a finished mesh for culling and batching: a hash of its look, the box around it, the
 * rectangle it hides and the density of its picture. Measure derives them from the vertices and
 * indices as they stand, so it has to run again after a change. The hidden rectangle comes from
 * plain quads alone, onto which PlaceOf maps the texture's opaque part.
 */
#include "engine/render/Mesh.h"

namespace market {
namespace {

Rect Around(Vec2 a, Vec2 b) { return Rect{a, a}.Union({b, b}); }

// The opaque part of the upright rectangle between two opposite corners.
Rect SolidPart(const Vertex& from, const Vertex& to, const Texture* texture) {
  // IsPlainQuad has found all four colours equal, so one corner's alpha speaks for the quad.
  if (from.color.a < 1) return {};
  if (!texture) return Around(from.position, to.position);
  const Rect uv = Around(from.uv, to.uv).Intersection(texture->solid);
  return uv.Empty() ? Rect{} : PlaceOf(uv, from, to);
}

float TexelDensity(const Mesh& mesh) {
  if (!mesh.texture || mesh.indices.size() < 3) return 0;
  const Vertex &a = mesh.vertices[mesh.indices[0]], &b = mesh.vertices[mesh.indices[1]],
               &c = mesh.vertices[mesh.indices[2]];
  const auto area = [](Vec2 u, Vec2 v) { return std::abs(u.x * v.y - u.y * v.x); };
  const float units = area(b.position - a.position, c.position - a.position);
  // Both cross products are twice a triangle's area, so the factor cancels: a 20x20 picture over
  // 10x10 units gives 400 / 100 = 4.
  const float texels = area(b.uv - a.uv, c.uv - a.uv) * static_cast<float>(mesh.texture->width * mesh.texture->height);
  return units > 0 ? texels / units : 0;
}

}  // namespace

// Neither side of the uv span may be zero. It may be negative, as in a mirrored picture: with x
// from 0 to 10 and u from 1 to 0, u 0.2 and 0.5 land on 8 and 5, which Around puts in order.
Rect PlaceOf(const Rect& uv, const Vertex& from, const Vertex& to) {
  const Vec2 span = to.position - from.position, uvSpan = to.uv - from.uv;
  const Vec2 perUv{span.x / uvSpan.x, span.y / uvSpan.y};
  return Around(from.position + (uv.min - from.uv) * perUv, from.position + (uv.max - from.uv) * perUv);
}

bool Mesh::IsPlainQuad(std::size_t first) const {
  if (first + 6 > indices.size()) return false;
  const std::uint16_t* const index = &indices[first];
  const Vertex &a = vertices[index[0]], &b = vertices[index[1]], &c = vertices[index[2]], &d = vertices[index[4]];
  const auto upright = [&](Vec2 Vertex::*field) {
    return b.*field == Vec2{(a.*field).x, (c.*field).y} && d.*field == Vec2{(c.*field).x, (a.*field).y};
  };
  return index[3] == index[2] && index[5] == index[0] && upright(&Vertex::position) && upright(&Vertex::uv) &&
         a.color == b.color && a.color == c.color && a.color == d.color;
}

void Mesh::Measure() {
  look = {};
  look.Add(std::span<const Vertex>(vertices));
  look.Add(std::span<const Halo>(halos));
  look.Add(std::span<const OutlineChannels>(outline));
  texelDensity = TexelDensity(*this);
  bounds = solid = {};
  const auto shows = [](const Vertex& vertex) { return vertex.color.a > 0; };
  // Transparent vertices hide their halos too, but not an outline, which has a colour of its own.
  if (indices.size() < 3 || (outline.empty() && std::none_of(vertices.begin(), vertices.end(), shows))) return;
  bounds = {vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) bounds = bounds.Union({vertex.position, vertex.position});
  for (const Halo& halo : halos) bounds = bounds.Union(halo.rect);
  if (glyphScale > 0 || !outline.empty()) return;

  // The solid parts of slices or tiles count as one if they leave no gap in the rectangle around them.
  constexpr float kRounding = 1e-5f;
  float area = 0;
  for (std::size_t i = 0; IsPlainQuad(i); i += 6) {
    const Rect part = SolidPart(vertices[indices[i]], vertices[indices[i + 2]], texture.get());
    if (part.Empty()) continue;
    solid = area > 0 ? solid.Union(part) : part;
    area += part.Width() * part.Height();
  }
  // Two 10x10 tiles side by side fill their union, 200 = 200. A gap of 1 makes the union 210, and
  // nothing counts as solid.
  if (std::abs(area - solid.Width() * solid.Height()) > area * kRounding) solid = {};
}

}  // namespace market
