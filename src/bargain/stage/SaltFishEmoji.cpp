/*
 * Fades in a random picture from one of four sets and bobs the bubble while it is on. The fade
 * uses the base's motion slot and the bob a job of its own, so a new fade leaves the bob going.
 */
#include "bargain/stage/SaltFishEmoji.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace market {

REGISTER_COMPONENT(SaltFishEmoji);

constexpr float kBobHeight = 10, kBobSeconds = 0.55f;

void SaltFishEmoji::Configure(const Attributes& attributes) {
  attributes.Read("first", _first);
  attributes.Read("dicker", _dicker);
  attributes.Read("success", _success);
  attributes.Read("fail", _fail);
}

void SaltFishEmoji::Show(const std::vector<SpritePtr>& pictures, float fromOpacity, Action callback) {
  Find<Image>("Image").SetSprite(Random::Pick(pictures));
  node().SetOpacity(fromOpacity);
  SetActive(true);
  Animate(FadeTo(node(), 1, kStageFade).Then(std::move(callback)));
}

void SaltFishEmoji::HideEmoji() {
  if (Active()) Animate(FadeTo(node(), 0, kStageFade).Then([this] { SetActive(false); }));
}

void SaltFishEmoji::OnEnable() {
  // Read at each showing, so the bubble must be placed before it is switched on. OnDisable
  // restores this height, or the bob's offset would add up.
  _startY = node().Position().y;
  _bob = Play(MoveYTo(node(), _startY + kBobHeight, kBobSeconds).Eased(Ease::Linear).Yoyo(Tween::kForever));
}

void SaltFishEmoji::OnDisable() {
  BargainView::OnDisable();
  _bob.Stop();
  if (!Alive()) return;
  node().SetY(_startY);
  node().SetOpacity(0);
}

}  // namespace market
