// Reveals the text on its node one character at a time. The layout never changes: only the characters' alpha does.
#pragma once

#include "engine/ui/Graphic.h"

namespace market {

class TypewriterEffect : public MeshEffect {
 public:
  // Ignored while a reveal is running. `callback` is called once, when it completes.
  void PlayAni(std::string_view contents, float interval, Action callback = {});
  // Shows every character at once; a running reveal completes at its next tick.
  void ShowText();
  // Ends the reveal without calling back.
  void StopAni() { _isAnimating = false; }
  void ClearText();
  // Completes now if every character is visible.
  void CompleteAnim();
  bool IsAnimating() const { return _isAnimating; }

  void ModifyMesh(Mesh& mesh) override;

 protected:
  void Configure(const Attributes& attributes) override { attributes.Read("fade", _fadeIn); }
  void OnCreate() override { ClearText(); }
  void Update() override;

 private:
  void Brighten(float by);

  std::vector<float> _alphas;  // one for each drawn character
  size_t _released = 0, _visible = 0;
  float _interval = 0.1f;
  double _lastTick = 0, _lastFade = 0;
  bool _isAnimating = false, _fadeIn = false;
  Action _callback;
};

}  // namespace market
