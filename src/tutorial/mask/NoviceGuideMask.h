// A dimming image with a rectangular hole in it.
#pragma once

#include "engine/ui/Image.h"

namespace market {

class NoviceGuideMask : public Image {
 public:
  // The hole takes in the target and all that is active below it.
  void SetMaskTarget(const Node& target) { Change(_hole, CalculateRelativeRectTransformBounds(node(), target)); }
  void Clear() { Change(_hole, Rect{}); }

  // The box, in the space of `root`, around `child` and its active descendants.
  static Rect CalculateRelativeRectTransformBounds(const Node& root, const Node& child);

 private:
  void BuildMesh(Mesh& mesh) override;

  Rect _hole;  // all zero for none
};

}  // namespace market
