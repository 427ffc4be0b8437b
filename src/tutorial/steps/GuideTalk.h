// The steps that speak. The text appears at the pace of the voice; one tap completes it and a second ends the step.
#pragma once

#include "tutorial/steps/GuideBase.h"

namespace market {

class TypewriterEffect;

class GuideSpeech : public GuideBase {
 public:
  void InitGuide() override;

 protected:
  void OnEnter() override;
  void OnClick() override;
  void OnExit() override;
  virtual void OnRevealed() {}

  void ExitAfter(float seconds) { During(After(seconds, &GuideSpeech::OnExit)); }

 private:
  void Reveal(float voiceLength);

  TypewriterEffect* _typewriter = nullptr;
  Node* _arrow = nullptr;
  int _clickCount = 0, _audioId = 0;
  bool _canJump = false, _revealing = false;
};

// 小暖 and her speech bubble.
class GuideTalk : public GuideSpeech {
  void OnRevealed() override;
  void OnExit() override;
};

// A picture of the opening story, which turns by itself.
class GuideCartoon : public GuideSpeech {
  void OnRevealed() override { ExitAfter(0.5f); }
};

// Words about a widget that the mask leaves lit.
class GuideHighLightPlayer : public GuideSpeech {
  void OnEnter() override;
  void LateUpdate() override;
  void OnExit() override;
};

}  // namespace market
