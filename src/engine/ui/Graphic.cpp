/*
 * Ties a graphic to its node and caches its mesh. Changes only mark it dirty and ask for a redraw;
 * the next GetMesh does the building.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Log.h"

namespace market {

void Graphic::Configure(const Attributes& attributes) { attributes.Read("color", _color); }

void Graphic::OnCreate() {
  if (node()._graphic) throw std::logic_error(node().Path() + " has two graphics");
  node()._graphic = this;
  MarkDirty();
}

void Graphic::OnDestroy() {
  // Leaves the pointer alone if it belongs to another graphic.
  if (node()._graphic == this) node()._graphic = nullptr;
  node().Redraw();
}

void Graphic::MarkDirty() {
  _dirty = true;
  node().Redraw();
}

const Mesh& Graphic::GetMesh() {
  // The flag is cleared before building, so a MarkDirty made during the build still counts for the
  // next call.
  if (!std::exchange(_dirty, false)) return _mesh;
  _mesh.Clear();
  Contained([this] {
    BuildMesh(_mesh);
    for (const auto& component : node().Components()) {
      auto* effect = dynamic_cast<MeshEffect*>(component.get());
      if (effect && effect->Alive()) effect->ModifyMesh(_mesh);
    }
  });
  // Measured after the effects, as they may have moved vertices.
  _mesh.Measure();
  return _mesh;
}

}  // namespace market
