// The renderer's GL programs, one for each kind of material. Each is compiled when it is first used.
#pragma once

#include <array>

#include "engine/render/DrawList.h"

namespace market {

class Shaders {
 public:
  // The locations of the vertex attributes.
  enum Channel { kPosition, kUv, kColor, kUvBox, kReach, kOutlineColor };

  Shaders() = default;
  Shaders(const Shaders&) = delete;
  ~Shaders();

  void Use(DrawList::Shader shader, Vec2 windowSize);

 private:
  struct Program {
    unsigned id = 0;
    Vec2 windowSize;
  };

  std::array<Program, 3> _programs;
};

}  // namespace market
