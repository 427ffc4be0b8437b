#include "framework/ui/effects/Outline.h"

#include <array>

namespace market {
namespace {

using Triangle = std::array<Vertex, 3>;

// One side of a triangle, in the node's space and in the texture.
struct Side {
  Side(const Vertex& from, const Vertex& to) : along(to.position - from.position), uv(to.uv - from.uv) {}

  Vec2 PerUnit(Vec2 v) const { return along.Length() < 0.00001f ? Vec2{} : v / along.Length(); }
  float Flatness() const { return std::abs(PerUnit(along).x); }

  Vec2 along, uv;
};

Rect BoxOf(const Triangle& triangle, Vec2 Vertex::*field) {
  Rect box{triangle[0].*field, triangle[0].*field};
  for (const Vertex& vertex : triangle) box = box.Union({vertex.*field, vertex.*field});
  return box;
}

// Moves the corners outwards and their texture coordinates with them, so the picture stays where it was.
// Answers how far `width` reaches in the texture.
Vec2 Grow(Triangle& triangle, float width) {
  Side across(triangle[1], triangle[2]), up(triangle[0], triangle[1]);
  if (up.Flatness() > across.Flatness()) std::swap(across, up);
  const Vec2 uvRight = across.PerUnit(across.uv) * (across.along.x > 0 ? 1.0f : -1.0f);
  const Vec2 uvUp = up.PerUnit(up.uv) * (up.along.y > 0 ? 1.0f : -1.0f);

  const Vec2 centre = BoxOf(triangle, &Vertex::position).Center();
  for (Vertex& vertex : triangle) {
    const Vec2 shift{vertex.position.x > centre.x ? width : -width, vertex.position.y > centre.y ? width : -width};
    vertex.position += shift;
    vertex.uv += uvRight * shift.x + uvUp * shift.y;
  }
  return Vec2{uvRight.Length(), uvUp.Length()} * width;
}

}  // namespace

REGISTER_COMPONENT(Outline);

void Outline::Configure(const Attributes& attributes) {
  attributes.Read("color", _color);
  attributes.Read("width", _width);
}

void Outline::SetOutlineColor(Color color) {
  _color = color;
  MarkDirty();
}

void Outline::SetOutlineWidth(int width) {
  _width = width;
  MarkDirty();
}

void Outline::ModifyMesh(Mesh& mesh) {
  const std::vector<Vertex> vertices = std::exchange(mesh.vertices, {});
  const std::vector<std::uint16_t> indices = std::exchange(mesh.indices, {});
  mesh.halos.clear();
  mesh.outline.clear();

  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Triangle triangle{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
    if (!mesh.texture && mesh.glyphScale == 0) {
      // The shader finds a shape's edge by its texture coordinates, which a plain colour lacks.
      for (Vertex& vertex : triangle) vertex.uv = vertex.position;
    }
    const Rect uvBox = BoxOf(triangle, &Vertex::uv);
    const Vec2 reach = Grow(triangle, static_cast<float>(_width));

    const int first = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), triangle.begin(), triangle.end());
    mesh.outline.resize(mesh.vertices.size(), {uvBox, _color, reach});
    mesh.AddTriangle(first, first + 1, first + 2);
  }
}

}  // namespace market
