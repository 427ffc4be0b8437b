// The triangles of one graphic, in its node's local space.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"
#include "engine/render/Fingerprint.h"

namespace market {

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// A character's outline. Halos are drawn before the rest of their mesh, so that none covers a neighbour, and each takes
// on the alpha of one vertex, so that it fades with its character.
struct Halo {
  Rect rect, uv;
  Color color;
  int follows = 0;
};

// What the outline shader needs besides a vertex.
struct OutlineChannels {
  Rect uvBox;  // the picture's own part of its atlas; all around it counts as transparent
  Color color;
  Vec2 reach;  // the outline's width, in texture coordinates
};

// Where on an upright rectangle, given by two opposite corners, the texture coordinates `uv` lie.
Rect PlaceOf(const Rect& uv, const Vertex& from, const Vertex& to);

struct Mesh {
  std::shared_ptr<const Texture> texture;  // none for plain colour
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  std::vector<Halo> halos;
  std::vector<OutlineChannels> outline;  // empty, or one for each vertex
  // Above 0 the picture comes from the glyph atlas, and was made for this many pixels a unit.
  float glyphScale = 0;
  Rect bounds;       // around all that it draws
  Rect solid;        // a part through which nothing shows; often empty
  Fingerprint look;  // of the vertices, halos and outline
  // Texels of the picture on each square unit of the mesh, or 0 if it is not known; the first triangle speaks for all.
  float texelDensity = 0;

  // Works out the two rectangles, the look and the density, once the mesh is complete.
  void Measure();
  // Whether the six indices from `first` on make an upright rectangle of one colour, laid out as by AddQuad.
  bool IsPlainQuad(std::size_t first) const;

  void Clear() {
    texture.reset();
    halos.clear();
    outline.clear();
    glyphScale = 0;
    vertices.clear();
    indices.clear();
  }

  void AddTriangle(int a, int b, int c) {
    for (const int index : {a, b, c}) indices.push_back(static_cast<std::uint16_t>(index));
  }

  // Four vertices: bottom left, top left, top right, bottom right.
  void AddQuad(const Rect& rect, const Rect& uv, Color color) {
    const int first = static_cast<int>(vertices.size());
    vertices.push_back({rect.min, uv.min, color});
    vertices.push_back({{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color});
    vertices.push_back({rect.max, uv.max, color});
    vertices.push_back({{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
  }
};

}  // namespace market
