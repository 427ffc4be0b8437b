// The screen that the game starts behind, with its bar and a line about what is going on.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

class ProgressBar_Loading;

class Panel_Loading : public UIBasePanel {
 public:
  void InitUI() override;
  void SetProgress(float progress, std::string_view text);

 private:
  ProgressBar_Loading* _loading = nullptr;
};

}  // namespace market
