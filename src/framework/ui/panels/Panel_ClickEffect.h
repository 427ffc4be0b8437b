// Plays a small effect wherever the screen is pressed.
#pragma once

#include "framework/pool/EffectPool.h"
#include "framework/ui/UIBasePanel.h"

namespace market {

class Panel_ClickEffect : public UIBasePanel {
 public:
  void InitUI() override { _effects = EffectPool(Find("Click")); }

 private:
  void Update() override;
  void OnDisable() override { _effects.ReleaseAll(); }

  EffectPool _effects;
};

}  // namespace market
