// The placing of a period's points on five rows, for the dealers and the goods types alike. Taps only move the
// preview; the model changes when the player confirms.
#pragma once

#include "settlement/Panel_GameSettle.h"
#include "settlement/points/AllocationRow.h"

namespace market {

class AllocationView : public SettleView {
 public:
  void InitUI() override;

 protected:
  struct Tips {
    const char* noneLeft;
    const char* someLeft;
  };
  explicit AllocationView(Tips tips) : _tips(tips) {}

  // Gives each record a row. The saved list itself is put into the order in which its entries unlock.
  template <class Row, class Records>
  void Begin(Records& records, int points) {
    std::ranges::stable_sort(records, {}, [](const auto& record) { return record->UnlockLv; });
    const Node& rows = Find("Rows");
    for (int i = 0; i < rows.ChildCount(); ++i) {
      rows.Child(i).SetActive(i < std::ssize(records));
      if (!rows.Child(i).Active()) continue;
      Row& row = ViewOn<Row>(rows.Child(i));
      AddRow(row);
      _onReset.Connect(row, [&row, record = records[i]] { row.InitItem(*record); });
    }
    _totalCount = points;
    ShowDate();
    Reset();
  }

  virtual void OnLevelUp(AllocationRow&) {}
  virtual void Apply(const UpgradeData& placed) = 0;
  virtual void GoToNextView() = 0;

 private:
  void AddRow(AllocationRow& row);
  void Reset();
  void OnClickAdd(AllocationRow& row);
  void UpdateExp();
  void UpdateButtons();
  void OnClickVerifyButton();
  void Confirm();

  Tips _tips;
  std::vector<AllocationRow*> _rows;
  Signal<> _onReset;
  int _totalCount = 0, _curCount = 0;
};

}  // namespace market
