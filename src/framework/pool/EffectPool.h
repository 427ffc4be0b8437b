// Copies of one effect node, made on demand beside it and kept until the pool is shrunk. A copy is idle while it is
// inactive, so an effect is given back by hiding it, as a clip that ends with AnimOverHideSelf does.
//
//   _sparks = EffectPool(Find("Effects/Spark"));
//   _sparks.Take<AnimLifecycleEvent>().Play("Burst");
#pragma once

#include "engine/scene/Node.h"

namespace market {

class EffectPool {
 public:
  EffectPool() = default;
  // Hides `original`. The copies become children of `parent`, or else of the original's parent.
  explicit EffectPool(Node& original, Node* parent = nullptr);

  // The first idle copy or a new one, active, as it was left; or its component T, added if it has none.
  Node& TakeNode();
  template <class T>
  T& Take() {
    return TakeNode().GetOrAdd<T>();
  }

  void ReleaseAll();
  // Destroys idle copies, the newest first, until there are no more than `most`; those in use are kept. So a rare busy
  // moment does not hold on to its copies for good.
  void Shrink(int most);
  int ActiveCount() const;

 private:
  Weak<Node> _original, _parent;
  std::vector<Weak<Node>> _copies;
};

}  // namespace market
