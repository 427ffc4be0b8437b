// Explains how to play under another account.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

class Panel_SwicthAccount : public UIBasePanel {
 public:
  void InitUI() override;
  void OnShow() override;
};

}  // namespace market
