/*
 * Draws the chequered floor and moves what lies on it. LateUpdate takes the scroll from the
 * followed node, and BuildMesh lays rows of flat tiles from the far edge to the near one, then
 * squeezes them towards x = 0. Both use ScaleAt, which keeps the children in step with the tiles.
 */
#include "shopfloor/floor/PerspectiveFloor.h"

namespace market {

REGISTER_COMPONENT(PerspectiveFloor);

void PerspectiveFloor::Configure(const Attributes& attributes) {
  Graphic::Configure(attributes);
  attributes.Read("tile", _tile);
  attributes.Read("tilesize", _tileSize);
  attributes.Read("horizon", _horizon);
  attributes.Read("standline", _standLine);
  attributes.Read("follows", _followsPath);
  if (!_tile || _tileSize.x <= 0 || _tileSize.y <= 0) attributes.Fail("a floor needs a tile and its size");
  // With the horizon above the area's top edge, ScaleAt stays positive everywhere in it. BuildMesh
  // needs that: it divides by the scale, and a row of no depth would never bring its loop to an
  // end.
  if (_horizon <= node().LocalRect().max.y || _horizon <= _standLine) attributes.Fail("the horizon is too low");
}

// Children lie on the floor, and slide as fast as it does where they are.
void PerspectiveFloor::LateUpdate() {
  Change(_scroll, _follows->Position().x);
  // The child's own x is overwritten: at scale 0.5 a scroll of -200 puts it at -100.
  for (Node* child : node().Children()) child->SetX(_scroll * ScaleAt(child->Position().y));
}

void PerspectiveFloor::BuildMesh(Mesh& mesh) {
  mesh.texture = _tile->texture;
  const Rect area = node().LocalRect();
  float far = area.max.y;
  for (int row = 0; far > area.min.y; ++row) {
    // Rows get deeper as they come nearer. With the horizon at 100, the stand line at 0 and tiles
    // 20 high, the row from 50 ends at 40 and the next at 28.
    const float near = far - _tileSize.y * ScaleAt(far);
    // Undoes the squeeze to find the column under x. The far edge has the smallest scale and so
    // needs the most columns; in an area around x = 0 these cover the near edge too.
    const auto column = [&](float x) {
      return static_cast<int>(std::floor((x / ScaleAt(far) - _scroll) / _tileSize.x));
    };
    for (int i = column(area.min.x); i <= column(area.max.x); ++i) {
      if ((i + row) % 2 != 0) continue;
      const float left = _scroll + static_cast<float>(i) * _tileSize.x;
      mesh.AddQuad({{left, near}, {left + _tileSize.x, far}}, _tile->uv, GetColor());
    }
    far = near;
  }
  // Done last, because the columns above are laid out in unsqueezed widths.
  for (Vertex& vertex : mesh.vertices) vertex.position.x *= ScaleAt(vertex.position.y);
}

}  // namespace market
