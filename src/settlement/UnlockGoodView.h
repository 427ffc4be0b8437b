// The list of the goods that dealers have opened since it was last shown.
#pragma once

#include "framework/ui/widgets/LoopList.h"
#include "settlement/Panel_GameSettle.h"

namespace market {

class SettleUnlockGoodItem : public LoopListItem {
 public:
  void InitItem(const Good& good);
};

class UnlockGoodView : public SettleView {
 public:
  void InitUI() override;
  void Show(std::vector<const Good*> goods);
};

}  // namespace market
