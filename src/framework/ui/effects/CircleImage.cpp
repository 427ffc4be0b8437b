/*
 * Builds the disc or ring as a triangle mesh around the centre of the node's rectangle. BuildMesh
 * places the points and joins them, and AddVertex derives each one's texture position from its
 * place in the rectangle.
 */
#include "framework/ui/effects/CircleImage.h"

namespace market {

REGISTER_COMPONENT(CircleImage);

void CircleImage::Configure(const Attributes& attributes) {
  Image::Configure(attributes);
  SetFillPercent(attributes.Get("percent", 1.0f));
  attributes.Read("disc", _disc);
  attributes.Read("thickness", _thickness);
  attributes.Read("segments", _segments);
  if (_segments < 3 || _segments > 1000) attributes.Fail("segments must be from 3 to 1000");
}

void CircleImage::BuildMesh(Mesh& mesh) {
  if (GetSprite()) mesh.texture = GetSprite()->texture;
  const Rect rect = node().LocalRect();
  const float radius = std::min(rect.Width(), rect.Height()) / 2;
  // With 20 segments, a fill of 0.5 gives 10 points, from 0 to 162 degrees.
  const int points = static_cast<int>(std::ceil(_fillPercent * static_cast<float>(_segments)));

  // A disc has its centre at index 0 and rim point k at k + 1. A ring has inner point k at 2k and
  // outer point k at 2k + 1.
  if (_disc) AddVertex(mesh, rect.Center());
  for (int k = 0; k < points; ++k) {
    const float angle = Radians(360.0f * static_cast<float>(k) / static_cast<float>(_segments));
    const Vec2 outwards{std::cos(angle), std::sin(angle)};
    if (!_disc) AddVertex(mesh, rect.Center() + outwards * (radius - Thickness()));
    AddVertex(mesh, rect.Center() + outwards * radius);
  }

  // Only a full circle joins its last point to the first. At zero fill this is -1, so the loop and
  // its modulo by zero points are never reached.
  const int steps = _fillPercent == 1 ? points : points - 1;
  for (int k = 0; k < steps; ++k) {
    const int next = (k + 1) % points;
    if (_disc) {
      mesh.AddTriangle(k + 1, 0, next + 1);
    } else {
      mesh.AddTriangle(2 * k + 1, 2 * k, 2 * next + 1);
      mesh.AddTriangle(2 * k, 2 * next, 2 * next + 1);
    }
  }
}

void CircleImage::AddVertex(Mesh& mesh, Vec2 point) const {
  const Rect rect = node().LocalRect(), uv = GetSprite() ? GetSprite()->uv : Rect{};
  const Vec2 fraction{Clamp01((point.x - rect.min.x) / rect.Width()), Clamp01((point.y - rect.min.y) / rect.Height())};
  mesh.vertices.push_back({rect.At(fraction), uv.At(fraction), GetColor()});
}

}  // namespace market
