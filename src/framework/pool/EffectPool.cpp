/*
 * A copy's active flag is the only record of its use: TakeNode looks for an inactive one, and
 * whatever hides a copy gives it back.
 */
#include "framework/pool/EffectPool.h"

namespace market {

EffectPool::EffectPool(Node& original, Node* parent)
    : _original(original), _parent(parent ? parent : original.Parent()) {
  original.SetActive(false);
}

Node& EffectPool::TakeNode() {
  std::erase(_copies, nullptr);
  const auto idle = std::ranges::find_if(_copies, [](const auto& copy) { return !copy->Active(); });
  Node& effect = idle != _copies.end() ? **idle : *_copies.emplace_back(_original->Copy(*_parent));
  effect.SetActive(true);
  return effect;
}

void EffectPool::ReleaseAll() {
  // Walks a copy of the list, so code run by hiding an effect may change _copies.
  for (const auto& copy : std::vector(_copies)) {
    if (copy) copy->SetActive(false);
  }
}

void EffectPool::Shrink(int most) {
  std::erase(_copies, nullptr);
  // With A active, B and C idle and most at 1, C goes, then B; at 0, A still stays.
  for (auto copy = _copies.end(); copy != _copies.begin() && std::ssize(_copies) > most;) {
    if ((*--copy)->Active()) continue;
    (*copy)->Destroy();
    copy = _copies.erase(copy);
  }
}

int EffectPool::ActiveCount() const {
  return static_cast<int>(std::ranges::count_if(_copies, [](const auto& copy) { return copy && copy->Active(); }));
}

}  // namespace market
