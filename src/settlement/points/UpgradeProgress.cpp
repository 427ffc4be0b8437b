/*
 * Moves an experience bar along one running number, the level plus the filled fraction.
 * InitProgress sets the starting point without movement, and To runs on from wherever the bar
 * stands, raising LevelUpEvent at each level passed.
 */
#include "settlement/points/UpgradeProgress.h"

#include "engine/ui/Image.h"

namespace market {

constexpr float kSecondsPerLevel = 0.55f;

void UpgradeProgress::InitUI() {
  _before = &Find<Image>("BeforeProgress");
  _behind = &Find<Image>("BehindProgress");
}

void UpgradeProgress::InitProgress(int level, float progress) {
  _tween.Stop();
  _currentLevel = level;
  _currentProgress = static_cast<float>(level) + progress;
  _before->SetFill(progress);
  _behind->SetFill(progress);
}

void UpgradeProgress::To(int level, float progress, bool max) {
  // From 2.5 to level 4 with 0.2 filled, the target is 4.2 and the run takes 1.7 × 0.55, about
  // 0.94 seconds.
  const float target = static_cast<float>(level) + (max ? 0 : progress);
  const auto step = [this, level](float at) {
    _currentProgress = at;
    // A long frame may cross several levels, and each gets its event. The cap at `level` matters
    // when a fraction just below 1 rounds up to the next whole number, which would announce a
    // level too many.
    while (_currentLevel < std::min(static_cast<int>(at), level)) {
      // The saved experience belongs to the level left behind, so the front layer is empty from
      // here on.
      _before->SetFill(0);
      Invoke(LevelUpEvent, ++_currentLevel);
    }
    _behind->SetFill(at - static_cast<float>(_currentLevel));
  };
  _tween.Stop();
  _tween = Play(Between(_currentProgress, target, (target - _currentProgress) * kSecondsPerLevel, step).Then([=, this] {
    // At the top the target is a whole number, whose fraction would leave the bar empty.
    if (max) _behind->SetFill(1);
  }));
}

}  // namespace market
