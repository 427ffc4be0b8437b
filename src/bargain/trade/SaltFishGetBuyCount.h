// The quantity pick: a pointer sweeps a bar, fastest where the count is highest, until the player stops it.
#pragma once

#include "bargain/BargainView.h"

namespace market {

class SaltFishGetBuyCount : public BargainView {
 public:
  void InitUI() override;
  void ShowGetBuyCount(int max, std::function<void(int count)> stopped);
  // Hides the pick. One that was already stopped still reports its count.
  void Abandon();

 private:
  void PointAt(float share);
  void OnClickStopButton();

  std::function<void(int count)> _onStop;
  float _leftPosX = 0, _rightPosX = 0;
  int _maxCount = 1, _count = 1;
  bool _stopped = false;
};

}  // namespace market
