// Offers to settle the whole queue at once for a rewarded video. Declined, it shrinks onto the HUD's button for the
// same.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

class Panel_OneKeySettle : public UIBasePanel {
 public:
  // Runs when the video is granted.
  Action OnSettleCallback;

  void InitUI() override;
  void OnShow() override;
  void OnHide(Action callback) override;

  void SetTarget(Weak<Node> target) { _target = std::move(target); }

 private:
  void OnClickGetByAdButton();
  void SetNoPop(bool noPop);

  Weak<Node> _target;
  bool _watchAd = false;
  bool _noPop = false;  // not to be offered again today
};

}  // namespace market
