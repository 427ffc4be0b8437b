// The three days of online rewards, a tab each: coins for time spent in the game, and an extra reward for a video.
#pragma once

#include "model/goals/ActivityManager.h"
#include "panels/rewards/RewardDialog.h"

namespace market {

class Panel_OnlineActivity : public RewardDialog {
 public:
  void InitUI() override;
  void OnShow() override;

 private:
  void Configure(const Attributes& attributes) override { attributes.Read("pictures", _goodIcon); }

  void SelectTab(int day);
  void RefreshTime();
  void DrawRewards(const OnlineActivity& row);
  void DrawClaims(const OnlineData& day);
  void OnClickNormalGetButton();
  void OnClickGetByAdButton();
  void ClaimAll(OnlineData& day);

  OnlineDataPtr _currentOnlineData;  // the day on which the panel opened
  OnlineDataPtr _onlineData;         // the day of the tab shown
  std::vector<SpritePtr> _goodIcon;  // a large picture for each day
};

}  // namespace market
