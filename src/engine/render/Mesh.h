// The triangles of one graphic, in its node's local space.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"

namespace market {

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

struct Mesh {
  std::shared_ptr<const Texture> texture;  // none for plain colour
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;

  void Clear() {
    texture.reset();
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
