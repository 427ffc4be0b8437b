// The pictures that GL holds: the picture atlas, the glyph atlas and, while it is drawn, any picture that found no
// room.
#pragma once

#include <map>
#include <memory>

#include "engine/render/DrawList.h"

namespace market {

class Textures {
 public:
  Textures();
  Textures(const Textures&) = delete;
  ~Textures();

  // Unpacks the pictures that are new to the atlas. One that cannot be read is logged and drawn as nothing.
  void Upload(PictureAtlas& atlas);
  void Bind(const DrawList::Material& material);
  void EndFrame();

 private:
  struct Own {
    unsigned id = 0;
    bool usedThisFrame = false;
  };

  void BindOwn(const std::shared_ptr<const Texture>& texture);
  void BindGlyphs();

  unsigned _white = 0, _pictures = 0, _glyphs = 0;
  std::map<std::shared_ptr<const Texture>, Own> _own;
};

}  // namespace market
