// The people at the checkstand: the figure at the counter with its chat bubble, and those who wait behind it.
// The figures take turns in a shuffled order, so whoever is seen first in the queue is the next to step up.
#pragma once

#include "framework/scene/AnimLifecycleEvent.h"
#include "framework/ui/UIBase.h"

namespace market {

class CustomerFigures : public UIBase {
 public:
  void InitUI() override;

  // The next figure walks up, calls back and may then say a line.
  void Appear(Action arrived);
  // The next figure stands there at once, and says nothing.
  void Stand();
  void Leave();
  // Empties the counter at once; a figure on its way never arrives.
  void Clear();
  void ShowQueue(int waiting);

 private:
  void TakeTurn();
  void ShowCustomerTalk();

  std::vector<AnimLifecycleEvent*> _customerAnimList;
  AnimLifecycleEvent* _current = nullptr;  // or the last one, while the counter is empty
  Node* _bubble = nullptr;
  float _talkProbability = 0;
  Job _bubbleFade;
};

}  // namespace market
