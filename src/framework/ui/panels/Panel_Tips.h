// A panel with a toast template of its own. Its pool has the key of the UI manager's, and so is that pool.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

class Panel_Tips : public UIBasePanel {
 public:
  void InitUI() override;
};

}  // namespace market
