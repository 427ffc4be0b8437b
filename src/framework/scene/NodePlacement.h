// Remembers where a node stands in the tree, so that it can be put back.
#pragma once

#include "engine/scene/Node.h"

namespace market {

class NodePlacement {
 public:
  explicit NodePlacement(Node& node)
      : _node(node), _parent(node.Parent()), _siblingIndex(node.SiblingIndex()), _position(node.Position()) {}

  void Reset() const {
    if (!_node || !_parent) return;
    _node->SetParent(*_parent);
    _node->SetSiblingIndex(_siblingIndex);
    _node->SetPosition(_position);
  }

 private:
  Weak<Node> _node, _parent;
  int _siblingIndex;
  Vec2 _position;
};

}  // namespace market
