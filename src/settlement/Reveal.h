// How every line of the statement arrives.
#pragma once

#include "engine/scene/Node.h"

namespace market {

// Hides the node above its place at once. The tween drops it in, and it takes no taps until it has landed.
inline Tween Reveal(Node& node) {
  constexpr float kDrop = 50, kSeconds = 0.5f;
  const float rest = node.Position().y;
  node.SetY(rest + kDrop);
  node.SetOpacity(0);
  node.SetTakesInput(false);
  return Sequence().Append(MoveYTo(node, rest, kSeconds)).Join(FadeTo(node, 1, kSeconds)).Call(node.Guard([&node] {
    node.SetTakesInput(true);
  }));
}

}  // namespace market
