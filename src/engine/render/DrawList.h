// All that is visible on the stage as triangles in window pixels, gathered into few batches. What lies behind
// something opaque is left out. It needs no GL.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/Mesh.h"
#include "engine/render/PictureAtlas.h"

namespace market {

class Graphic;

class DrawList {
 public:
  enum class Shader { Textured, Grey, Outline };

  // Plain colours come from a patch of white in the pictures' texture, but for outlined ones: their outline is found
  // by their texture coordinates, which then need white all around.
  enum class Source { White, Pictures, Glyphs, Own };

  // What two draws must have in common to share a call.
  struct Material {
    Shader shader = Shader::Textured;
    Source source = Source::Pictures;
    std::shared_ptr<const Texture> own;  // a picture for which the atlas had no room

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

  // Batches for one draw call each, in drawing order. Those past the count keep their memory for later frames.
  struct Layer {
    std::vector<Batch> batches;
    std::size_t count = 0;

    std::span<const Batch> Batches() const { return {batches.data(), count}; }
  };

  // A region of the window with the batches that draw it. Drawn with a scissor of the region, the batches give it
  // the very pixels that a frame drawn whole would, for they are cut only where a whole frame cuts them.
  struct Patch {
    Damage::Region region;
    Layer underlay;  // what to draw into the underlay first, when it is fresh
    Layer top;       // the rest, over the underlay where the region has one
    // Where the region has an underlay, the parts of it to copy from there: all but what opaque pictures on top fill.
    std::vector<Rect> copied;

    std::span<const Batch> Batches() const { return top.Batches(); }
  };

  enum class Extent { Everything, Changes };

  // Lays out and meshes what is dirty, then lists the stage anew, or only where it differs from the last time.
  void Build(Extent extent = Extent::Everything);
  // For each part of the window to be drawn again, which do not overlap: the whole window after a full Build.
  std::span<const Patch> Patches() const { return {_patches.data(), _regions.size()}; }
  // Those of the parts drawn whole that no opaque picture fills, which need the backdrop first.
  const std::vector<Rect>& Bare() const { return _bare; }
  std::size_t DrawCalls() const;
  // Where the batches expect their pictures.
  PictureAtlas& Atlas() { return _atlas; }

 private:
  // A graphic on its way into the batches. Rectangles are in window pixels.
  struct Item {
    Graphic* graphic;
    Affine toWindow;
    Rect clip;
    float opacity;
    bool grey;
    const Mesh* mesh = nullptr;
    int reduction = 0;
    Rect area;
    Rect cover;                                // the pixels that it fills with opaque colour; often empty
    std::size_t firstPart = 0, partCount = 0;  // what shows of it
  };

  void Collect();
  // Whether the batches get their triangles, or are only counted.
  enum class Pass { Counting, Drawing };
  void Distribute(Pass pass);
  void FindCopies();
  void Prepare(Item& item);
  void FindVisibleParts(Item& item);
  std::span<const Rect> PartsOf(const Item& item) const { return {_parts.data() + item.firstPart, item.partCount}; }
  void NoteLook(const Item& item, std::size_t index);
  void FindClips(const Item& item, const Rect& region);
  void Add(const Item& item, std::size_t index, Pass pass);
  void PlacePoints(const Item& item, const Material& material, const Rect& onTexture);
  void AddTo(Layer& layer, const Rect& region, const Item& item, const Material& material);
  static Batch& BatchFor(Layer& layer, const Material& material, const Rect& area);

  PictureAtlas _atlas;
  Damage _damage;
  std::vector<Damage::Region> _regions;
  std::vector<Rect> _bare;
  std::vector<Patch> _patches;  // those past the regions keep their memory for later frames
  std::vector<Item> _items;
  std::vector<Rect> _covers, _parts, _clips;
  std::vector<Point> _points;
  std::vector<OutlinePoint> _outlines;  // for each point of an outlined mesh
};

}  // namespace market
