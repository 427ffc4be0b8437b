// The pictures that GL holds. An atlas page is decoded when it is first drawn, and freed once nobody holds it, it has
// long been unused, or pages in use need its memory.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"

namespace market {

class Textures {
 public:
  Textures();
  Textures(const Textures&) = delete;
  ~Textures();

  // A page that cannot be read is logged once and drawn as nothing.
  void Bind(const DrawList::Material& material);
  void EndFrame();
  std::size_t Bytes() const;

 private:
  struct Page {
    std::weak_ptr<const Texture> texture;
    unsigned id = 0;
    std::size_t bytes = 0;
    double lastUsed = 0;
    bool usedThisFrame = false;
  };

  Page& Load(const std::shared_ptr<const Texture>& texture);
  void BindGlyphs();

  std::vector<Page> _pages;
  unsigned _white = 0, _glyphs = 0;
};

}  // namespace market
