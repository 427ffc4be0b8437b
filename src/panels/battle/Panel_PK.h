// The rival's call before a battle: answer, hear the taunts, then take the handicap or refuse it for a video.
#pragma once

#include <optional>

#include "framework/ui/UIBasePanel.h"

namespace market {

class Panel_PK : public UIBasePanel {
 public:
  void InitUI() override;
  void OnShow() override;
  void OnHide(Action callback) override;

 private:
  enum class Phase { Ringing, Taunts, Choice, Summary };

  void SetPKData();
  void ShowPhase(Phase phase);
  void StartRinging();
  void StopRinging();
  void OnDrag(Vec2 delta);
  void TalkAni();
  void Refuse();

  Node* image_Drag = nullptr;
  std::vector<Node*> _bubbles;
  int _getMoney = 0;
  bool _isDrag = false;
  std::optional<Owner> _ringing;  // a ringtone that is still loading is dropped with it
  std::optional<int> _audioId;
  Job _sequence;
};

}  // namespace market
