/*
 * When the pointer goes down, takes an effect from the pool and moves it there; the effect's
 * OverEvent deactivates it again.
 */
#include "framework/ui/panels/Panel_ClickEffect.h"

#include "engine/ui/Input.h"
#include "framework/scene/AnimLifecycleEvent.h"

namespace market {

REGISTER_PANEL(Panel_ClickEffect);

void Panel_ClickEffect::Update() {
  if (!Input::Get().PointerWentDown()) return;
  auto& effect = _effects.Take<AnimLifecycleEvent>();
  effect.OverEvent = [&effect] { effect.SetActive(false); };
  effect.node().SetCanvasPosition(Input::Get().PointerPosition());
}

}  // namespace market
