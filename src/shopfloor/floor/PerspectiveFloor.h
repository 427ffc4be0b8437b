// A chequered floor that runs towards a vanishing point and slides under the shelves as they scroll.
#pragma once

#include "engine/ui/Graphic.h"

namespace market {

class PerspectiveFloor : public Graphic {
 private:
  void Configure(const Attributes& attributes) override;
  void OnStart() override { _follows = &Find(_followsPath); }
  void LateUpdate() override;
  void BuildMesh(Mesh& mesh) override;

  // How large things are at a height of the node: 1 on the line where the shelves stand, 0 at the vanishing point.
  float ScaleAt(float y) const { return (_horizon - y) / (_horizon - _standLine); }

  SpritePtr _tile;  // every other tile; the rest is whatever lies behind
  Vec2 _tileSize;   // where the shelves stand
  float _horizon = 0, _standLine = 0;
  std::string _followsPath;
  Node* _follows = nullptr;
  float _scroll = 0;
};

}  // namespace market
