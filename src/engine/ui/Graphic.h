// Base of everything that is drawn. A node has at most one graphic, whose mesh is rebuilt only when it is dirty.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace market {

class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { Change(_color, color); }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

  void MarkDirty();
  // Built by BuildMesh, then rewritten by the node's mesh effects in their order.
  const Mesh& GetMesh();
  // Told before each drawing how many pixels one of the node's units covers.
  virtual void PrepareToDraw(float /*pixelsPerUnit*/) {}

 protected:
  virtual void BuildMesh(Mesh& mesh) = 0;

  // A subclass that overrides one of these calls the base first.
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnResize() override { MarkDirty(); }
  void OnDestroy() override;

  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    MarkDirty();
  }

 private:
  Color _color;
  Mesh _mesh;
  bool _dirty = true;
};

// Rewrites the mesh of the graphic on its node. A text's mesh has four vertices for each drawn character.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;

 protected:
  void MarkDirty() {
    if (Graphic* graphic = node().GetGraphic()) graphic->MarkDirty();
  }
};

}  // namespace market
