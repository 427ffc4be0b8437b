/*
 * Shares out a stock of points among rows, and applies the result only when the player confirms.
 * Adding a point lowers _curCount and changes that row's preview; Reset restores the full count
 * and signals _onReset. Confirm passes on the previews and opens the next view.
 */
#include "settlement/points/AllocationView.h"

#include "model/goods/Progression.h"
#include "model/player/PlayerDataManager.h"

namespace market {

constexpr int kPips = 5;

void AllocationView::InitUI() {
  Bind("Button_Reset", &AllocationView::Reset);
  Bind("Button_Verify", &AllocationView::OnClickVerifyButton);
  Bind("Button_LevelMax", &AllocationView::Confirm);
}

// The handlers keep the row's address, so it must stay alive as long as they can be called.
void AllocationView::AddRow(AllocationRow& row) {
  _rows.push_back(&row);
  row.OnClickAdd = [this, &row] { OnClickAdd(row); };
  row.LevelUpEvent = [this, &row] {
    UpdateButtons();
    OnLevelUp(row);
  };
}

void AllocationView::Reset() {
  _curCount = _totalCount;
  // Emitted before the buttons are chosen, because UpdateButtons asks the rows whether they still
  // take points.
  _onReset.Emit();
  for (AllocationRow* row : _rows) row->SetAddState(_curCount > 0);
  UpdateExp();
  UpdateButtons();
}

void AllocationView::OnClickAdd(AllocationRow& row) {
  if (_curCount <= 0) return ShowTip(_tips.noneLeft);
  --_curCount;
  row.AddPoint(ExpPerPoint(PlayerDataManager::Instance().Data().Level));
  UpdateExp();
}

void AllocationView::UpdateExp() {
  for (int pip = 1; pip <= kPips; ++pip) {
    // With 3 points granted and 1 left, three backgrounds show but one filled pip.
    SetShown(Format("Image_Bg/Image_Exp{0}Bg", pip), _totalCount >= pip);
    SetShown(Format("Image_Exp{0}", pip), _curCount >= pip);
  }
}

// With nowhere left to put a point, the player may go on without placing them all.
void AllocationView::UpdateButtons() {
  const bool room = std::ranges::any_of(_rows, &AllocationRow::TakesPoints);
  SetShown("Button_Verify", room);
  SetShown("Button_LevelMax", !room);
}

void AllocationView::OnClickVerifyButton() {
  if (_curCount > 0) return ShowTip(_tips.someLeft);
  Confirm();
}

void AllocationView::Confirm() {
  for (const AllocationRow* row : _rows) {
    // Rows that received no point are left out, so Apply sees only real changes.
    if (row->Preview().UpgradePoint > 0) Apply(row->Preview());
  }
  GoToNextView();
}

}  // namespace market
