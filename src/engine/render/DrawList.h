// All that is visible on the stage as triangles in window pixels, gathered into few batches. It needs no GL.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace market {

struct Placement;

class DrawList {
 public:
  enum class Shader { Flat, Textured, Reduced, Grey, Outline };

  // What two draws must have in common to share a call.
  struct Material {
    Shader shader = Shader::Flat;
    std::shared_ptr<const Texture> texture;
    bool glyphs = false;

    bool operator==(const Material&) const = default;
  };

  // Premultiplied.
  using Rgba = std::array<std::uint8_t, 4>;

  struct Point {
    Vec2 position;  // from the bottom left of the window
    Vec2 uv;
    Rgba color;
  };

  struct OutlinePoint {
    Rect uvBox;
    Vec2 reach;
    Rgba color;
  };

  struct Batch {
    Material material;
    std::vector<Point> points;           // three for each triangle
    std::vector<OutlinePoint> outlines;  // one for each point, for the outline shader only
    std::vector<Rect> areas;             // of the graphics in it
    Rect bounds;
  };

  // Lays out and meshes what is dirty, then lists the stage anew.
  void Build();
  // One draw call each, in drawing order.
  std::span<const Batch> Batches() const { return {_batches.data(), _batchCount}; }

 private:
  void Collect();
  void Add(const Mesh& mesh, const Placement& at, Affine toWindow);
  Batch& BatchFor(const Material& material, const Rect& area);

  Affine _canvasToWindow;
  std::vector<Batch> _batches;  // those past the count keep their memory for later frames
  std::size_t _batchCount = 0;
  std::vector<Point> _points;
};

}  // namespace market
