// An experience bar in two layers: the saved experience in front, and the preview running on behind it.
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

class Image;

class UpgradeProgress : public UIBase {
 public:
  void InitUI() override;
  // Stops a movement.
  void InitProgress(int level, float progress);
  // Runs forward through any levels on the way. At the top level the bar ends full.
  void To(int level, float progress, bool max);

  // For each level that the moving bar reaches.
  std::function<void(int level)> LevelUpEvent;

 private:
  Image* _before = nullptr;
  Image* _behind = nullptr;
  int _currentLevel = 0;
  float _currentProgress = 0;  // the level and the fraction together
  Job _tween;
};

}  // namespace market
