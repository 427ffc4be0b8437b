// Where the period's business insight is shared out among the goods types, each level of which raises their prices.
#pragma once

#include "framework/pool/EffectPool.h"
#include "settlement/points/AllocationView.h"

namespace market {

struct GoodTypeData;

class SettleGoodTypeItem : public AllocationRow {
 public:
  void InitItem(const GoodTypeData& data);

 private:
  void ShowLevel(std::string_view levelText) override;
};

// A label that rises from a row with what one more level adds to the price of one good.
class ProfitIncreaseItem : public UIBase {
 public:
  void Init(const Good& good);
  // The label hides itself when it has faded.
  void PlayAnim(float seconds, const Node& target);
};

class GoodTypeUpgradeView : public AllocationView {
 public:
  GoodTypeUpgradeView() : AllocationView({"商业心得都用完啦！", "还有未分配完的商业心得，无法升级"}) {}

  void InitUI() override;
  void Show();

 private:
  void OnLevelUp(AllocationRow& row) override;
  void Apply(const UpgradeData& placed) override;
  void GoToNextView() override { Settle().OpenRankView(); }

  Routine PlayFlyAnim(std::vector<const Good*> goods, const Node* target);

  EffectPool _labels;
  Job _flying;
};

}  // namespace market
