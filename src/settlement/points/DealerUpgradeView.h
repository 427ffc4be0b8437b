// Where the period's favourability is shared out among the dealers.
#pragma once

#include "settlement/points/AllocationView.h"

namespace market {

struct DealerData;

class SettleDealerItem : public AllocationRow {
 public:
  void InitUI() override;
  void InitItem(const DealerData& data);

 private:
  void ShowLevel(std::string_view levelText) override;
};

// The phone that is held up, in place of the settlement, to show one dealer's goods.
class SettleDealerInfo : public UIBase {
 public:
  void OnShowDealerInfo(const DealerData& data);

 private:
  void ShowPhone(bool shown);
};

class DealerUpgradeView : public AllocationView {
 public:
  DealerUpgradeView() : AllocationView({"骚瑞，好感度已分配完！", "还有未分配完的好感度，无法升级"}) {}

  void Show();

 private:
  void Apply(const UpgradeData& placed) override;
  void GoToNextView() override;
};

}  // namespace market
