// The privacy notice, either asking for consent (as it first appears) or only to be read.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

class Panel_Privacy : public UIBasePanel {
 public:
  Action OnClickAgree;

  void InitUI() override;
  // With `first` it asks for consent.
  void SetScene(bool first);

 private:
  void OnClickAgreeButton();
};

}  // namespace market
