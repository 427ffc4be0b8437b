// Lays a step node's "Clip", and with it the mask's hole, over a widget of the real screen.
#pragma once

#include <optional>

#include "tutorial/GuideTargets.h"

namespace market {

class GuideHole : public Component {
 public:
  // Call every frame, since widgets slide and pop into place. There is no hole while the widget is out of sight.
  void Cover(const GuideWidget& widget);
  void Close() { Cover(nullptr); }

  // On the canvas; nothing while there is no hole.
  const std::optional<Rect>& Area() const { return _area; }

 private:
  void OnCreate() override { Close(); }

  std::optional<Rect> _area;
};

}  // namespace market
