// Outlines the graphic on its node in the shader: each quad only grows by the outline's width, and none is added.
#pragma once

#include "engine/ui/Graphic.h"

namespace market {

class Outline : public MeshEffect {
 public:
  Color OutlineColor() const { return _color; }
  void SetOutlineColor(Color color);
  int OutlineWidth() const { return _width; }
  void SetOutlineWidth(int width);

  // Leaves a triangle list, with the outline's channels for every vertex.
  void ModifyMesh(Mesh& mesh) override;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override { MarkDirty(); }

 private:
  Color _color;
  int _width = 1;
};

}  // namespace market
