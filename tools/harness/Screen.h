// What a player can see and reach: the nodes on screen, named by paths such as "Panel_Main/BottomBar/Button_Restock".
// A path starts at a panel's class name, at "Guide" for the tutorial's overlay, or at "System" for toasts. In a path
// that is looked for, "*" stands for any run of characters, slashes included.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace market {

struct Seen {
  Weak<Node> node;
  std::string path;
  Rect rect;  // the part that is not clipped, on the canvas

  std::optional<std::string> Text() const;  // without tags
  std::optional<std::string> SpriteName() const;
  std::optional<float> Fill() const;
  bool Overflows() const;

  // Where a press would reach this node or something that it is part of; else why none would.
  struct Reach {
    std::optional<Vec2> point;
    std::string obstacle;
  };
  Reach FindReach() const;
  // A control that a press would reach now.
  bool Tappable() const;
};

namespace Screen {

// The nodes at these paths, in drawing order: active, not parked, not faded out, not wholly clipped.
std::vector<Seen> All(std::string_view pattern = "*");
std::optional<Seen> First(std::string_view pattern);
std::string PathOf(const Node& node);

}  // namespace Screen

}  // namespace market
