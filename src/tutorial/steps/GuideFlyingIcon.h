// The steps in which a big icon pops up and flies into its widget on the HUD.
#pragma once

#include "tutorial/steps/GuideBase.h"

namespace market {

class GuideFlyingIcon : public GuideBase {
 public:
  void InitGuide() override;

 protected:
  GuideFlyingIcon(const char* iconName, float landedScale) : _iconName(iconName), _landedScale(landedScale) {}

 private:
  void OnEnter() override;
  void OnClick() override { OnExit(); }

  const char* _iconName;
  float _landedScale;
  Node* _icon = nullptr;
  Vec2 _home;
};

class GuideHighLightLevel : public GuideFlyingIcon {
 public:
  GuideHighLightLevel() : GuideFlyingIcon("Exp", 0.13f) {}
};

class GuideHighLightStamina : public GuideFlyingIcon {
 public:
  GuideHighLightStamina() : GuideFlyingIcon("Stamina", 0.42f) {}
};

}  // namespace market
