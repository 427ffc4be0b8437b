/*
 * Draws a frame of eight triangles around the hole, or the plain image while the hole is all zero.
 * The hole is measured by uniting the boxes of a node and its active descendants.
 */
#include "tutorial/mask/NoviceGuideMask.h"

namespace market {

REGISTER_COMPONENT(NoviceGuideMask);

Rect NoviceGuideMask::CalculateRelativeRectTransformBounds(const Node& root, const Node& child) {
  Rect bounds = root.ToCanvas().Inverse() * child.ToCanvas() * child.LocalRect();
  // An inactive child is skipped along with everything below it, but `child` itself counts even
  // when inactive.
  for (const Node* below : child.Children()) {
    if (below->Active()) bounds = bounds.Union(CalculateRelativeRectTransformBounds(root, *below));
  }
  return bounds;
}

void NoviceGuideMask::BuildMesh(Mesh& mesh) {
  if (_hole == Rect{}) return Image::BuildMesh(mesh);

  // The outer corners and then the hole's, each clockwise from the top left.
  for (const Rect& rect : {node().LocalRect(), _hole}) {
    for (const Vec2 corner : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}}) {
      mesh.vertices.push_back({rect.At(corner), {}, GetColor()});
    }
  }
  // Vertices 0 to 3 are the outer corners and 4 to 7 the hole's. Side 0 gives triangles 4-0-1 and
  // 4-1-5; side 3 wraps round to 7-3-0 and 7-0-4.
  for (int side = 0; side < 4; ++side) {
    const int next = (side + 1) % 4;
    mesh.AddTriangle(4 + side, side, next);
    mesh.AddTriangle(4 + side, next, 4 + next);
  }
}

}  // namespace market
