// An image cut to a disc or a ring, or to a sector of one that runs counter-clockwise from the right.
#pragma once

#include "engine/ui/Image.h"

namespace market {

class CircleImage : public Image {
 public:
  void SetFillPercent(float percent) { Change(_fillPercent, Clamp01(percent)); }
  // The ring's width, which is never more than half the node's.
  float Thickness() const { return std::clamp(_thickness, 0.0f, std::max(node().Size().x / 2, 0.0f)); }

 protected:
  void Configure(const Attributes& attributes) override;
  void BuildMesh(Mesh& mesh) override;

 private:
  void AddVertex(Mesh& mesh, Vec2 point) const;

  float _fillPercent = 1, _thickness = 5;
  int _segments = 20;
  bool _disc = true;
};

}  // namespace market
