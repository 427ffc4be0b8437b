// Carries a grey scale for its graphic but leaves the mesh as it is. To grey a node out, use Node::SetGrey.
#pragma once

#include "engine/ui/Graphic.h"

namespace market {

class UIGray : public MeshEffect {
 public:
  float GrayScale() const { return _grayScale; }
  void SetGrayScale(float scale);

  void ModifyMesh(Mesh&) override {}

 private:
  void Configure(const Attributes& attributes) override { attributes.Read("scale", _grayScale); }

  float _grayScale = 1;
};

}  // namespace market
