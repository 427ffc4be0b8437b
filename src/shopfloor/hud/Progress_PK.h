// The business battle as a race: the player's takings and the rival's, each on its own lane towards one target.
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

class ProgressBar;

class Progress_PK : public UIBase {
 public:
  void InitUI() override;
  // Shows while a battle is on, and moves both runners up to their scores.
  void Redraw();
  // The next battle fills from empty.
  void Reset();

 private:
  struct Lane {
    ProgressBar* bar = nullptr;
    Job run;
  };

  void RunTo(Lane& lane, double score, int total);

  Lane _player, _enemy;
};

}  // namespace market
