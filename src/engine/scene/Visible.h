// Walks the nodes that are on screen, in drawing order. Drawing, hit tests and the harness all see the tree through
// this.
#pragma once

#include "engine/scene/Node.h"

namespace market {

// What a node inherits from its ancestors, with its own settings applied.
struct Placement {
  Affine toCanvas;
  Rect clip;  // on the canvas
  float opacity = 1;
  bool grey = false;
  bool takesInput = true;
};

enum class Walk {
  Drawing,  // skips what is faded out, and applies the pressed look
  Hits,     // skips what takes no input; a transparent node can still be hit
};

// A walk spends most of its time waiting for each node to come from memory; asking for all the children at once lets
// those waits overlap.
inline void Prefetch(const std::vector<Node*>& nodes) {
  for (const Node* node : nodes) {
    const auto* bytes = reinterpret_cast<const char*>(node);
    for (std::size_t at = 0; at < sizeof(Node); at += 64) __builtin_prefetch(bytes + at);
  }
}

template <Walk kWalk, class Visit>
void WalkVisible(Node& node, Placement at, Visit&& visit) {
  if (!node.Active()) return;
  at.opacity *= node.Opacity();
  at.takesInput &= node.TakesInput();
  if (kWalk == Walk::Drawing ? at.opacity <= 0 : !at.takesInput) return;

  const Affine local = node.ToParent();
  if (std::abs(local.origin.x) > kParkedBeyond || local.Determinant() == 0) return;
  at.toCanvas = at.toCanvas * local;
  if (const float squeeze = node.Squeeze(); kWalk == Walk::Drawing && squeeze != 1) {
    at.toCanvas = at.toCanvas * Affine::From(node.LocalRect().Center() * (1 - squeeze), 0, {squeeze, squeeze});
  }
  at.grey |= node.Grey();
  if (node.Clips()) at.clip = at.clip.Intersection(at.toCanvas * node.LocalRect());
  if (at.clip.Empty()) return;

  if constexpr (std::is_void_v<decltype(visit(node, at))>) {
    visit(node, at);
  } else if (!visit(node, at)) {
    return;
  }
  Prefetch(node.Children());
  for (Node* child : node.Children()) WalkVisible<kWalk>(*child, at, visit);
}

// `visit(Node&, const Placement&)` must not change the tree. It may answer false to skip the node's children.
template <Walk kWalk, class Visit>
void WalkVisible(Node& root, Visit&& visit) {
  WalkVisible<kWalk>(root, Placement{.clip = root.LocalRect()}, visit);
}

}  // namespace market
