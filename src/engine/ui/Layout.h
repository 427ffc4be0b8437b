// Places a node's active children in a row, a column or a grid. It moves them but never resizes them.
#pragma once

#include "engine/scene/Node.h"

namespace market {

class Layout : public Component {
 public:
  // Happens by itself before the frame is drawn; call it to read the result sooner.
  void Arrange();

 protected:
  // With `perLine` 0 everything goes into one line.
  Layout(bool vertical, int perLine) : _vertical(vertical), _perLine(perLine) {}

  void Configure(const Attributes& attributes) override;
  void OnCreate() override { Arrange(); }
  void OnResize() override { Invalidate(); }
  void OnChildrenChanged() override { Invalidate(); }

 private:
  void Invalidate();

  bool _vertical;
  int _perLine;
  Vec2 _spacing, _align{0.5f, 0.5f};
  Insets _padding;
  std::vector<std::string> _ignored;
  bool _fitWidth = false, _fitHeight = false, _dirty = false;
};

struct Row : Layout {
  Row() : Layout(false, 0) {}
};

struct Column : Layout {
  Column() : Layout(true, 0) {}
};

struct Grid : Layout {
  Grid() : Layout(false, 2) {}
};

}  // namespace market
