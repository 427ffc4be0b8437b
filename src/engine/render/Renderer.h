// Draws the stage with OpenGL ES 3. It is made after the Window, whose context it uses, and destroyed before it.
#pragma once

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Shaders.h"
#include "engine/render/Textures.h"

namespace market {

class Renderer {
 public:
  // Draws one frame for Window::Present to show. Answers the number of draw calls.
  int Draw();
  // The two halves of Draw: layout and meshing, then all that GL does.
  void Prepare() { _list.Build(); }
  int Submit();

  // Draws off screen, at the stage's window size.
  Picture Capture();
  // Captures into a file, and answers the number of draw calls. Throws, naming the file.
  int SavePng(const std::string& file);

 private:
  void Submit(const DrawList::Batch& batch);

  Shaders _shaders;
  Textures _textures;
  DrawList _list;
};

}  // namespace market
