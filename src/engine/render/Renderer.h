// Draws the stage with OpenGL ES 3. It is made after the Window, whose context it uses, and destroyed before it.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Shaders.h"
#include "engine/render/Textures.h"

namespace market {

class Renderer {
 public:
  // What each frame copies from the canvas to the GL window.
  enum class Copy {
    Whole,
    Changes,  // to a window that keeps its picture across swaps
    Nothing,  // the window shows the frame itself, from ReadBack
  };
  // A rectangle of the canvas with its pixels, as GL has them: from the bottom left, rows from the bottom up.
  struct Pixels {
    struct Region {
      int x, y, width, height;
    };
    int width = 0, height = 0;  // of the canvas
    Region region;
    std::span<const Picture::Pixel> pixels;
  };

  explicit Renderer(Copy copy = Copy::Whole);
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
  // Hands what the last frame changed on the canvas, or all of it, to `show` a strip at a time. The first read waits
  // for the drawing to finish.
  void ReadBack(bool whole, const std::function<void(const Pixels&)>& show);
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
  Copy _copy;
  std::vector<Picture::Pixel> _strip;
};

}  // namespace market
