// A gift of coins for entering the game from the host platform's side bar. Claims are recorded, not limited.
#pragma once

#include "panels/rewards/RewardDialog.h"

namespace market {

class Panel_EnterPack : public RewardDialog {
 public:
  void InitUI() override;

 private:
  void OnClickGetButton();

  int _getCount = 0;
};

}  // namespace market
