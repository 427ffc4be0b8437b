// Draws the stage with OpenGL ES 3. It is made after the Window, whose context it uses, and destroyed before it.
#pragma once

#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Shaders.h"
#include "engine/render/Textures.h"

namespace market {

class Renderer {
 public:
  // Where the window keeps its picture across swaps, only what changed is copied to it.
  explicit Renderer(bool windowKeepsPicture = false);
  ~Renderer();

  // Draws all of one frame for Window::Present to show. Answers the number of draw calls.
  int Draw();
  // The same in two halves, and only for what has changed. The first, layout and meshing, answers whether anything has;
  // if so, the second must follow.
  bool Prepare();
  int Submit();

  // Draws everything, at the stage's window size.
  Picture Capture();
  // What was drawn last.
  Picture LastFrame() const;
  // Captures into a file, and answers the number of draw calls. Throws, naming the file.
  int SavePng(const std::string& file);

 private:
  class Canvas;

  void Submit(const DrawList::Batch& batch);

  Shaders _shaders;
  Textures _textures;
  DrawList _list;
  std::unique_ptr<Canvas> _canvas;
  std::unique_ptr<Canvas> _underlay;  // what lies under the things that move, where it has not changed for a while
  bool _windowKeepsPicture;
};

}  // namespace market
