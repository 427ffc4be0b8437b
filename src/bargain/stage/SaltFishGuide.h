// The rules of the stall. Closing them shows where to find them again: they fly into their button.
#pragma once

#include "bargain/BargainView.h"

namespace market {

class SaltFishGuide : public BargainView {
 public:
  void InitUI() override;

  // Only at the player's first visit.
  void FirstShow(Node& target);
  void Show(Node& target);
  void Hide();

 private:
  Node* _target = nullptr;
};

}  // namespace market
