/*
 * Draws the staff rows and guards their upgrades. SetItemData picks the track by the row's id,
 * hands Offer its price and the StaffManager method to run, then fills in the text. A click must
 * pass the hiring check here before Buy charges for the level.
 */
#include "panels/phone/tracks/MarketEmployment.h"

#include "model/staff/StaffManager.h"

namespace market {

void EmploymentItem::SetItemData() {
  const StaffManager& staff = StaffManager::Instance();
  const auto& des = Tables().Require<SupermarketRecruitDes>(Id());
  const auto showCount = [&](const StaffCountInfo& track, auto upgrade) {
    Offer(track, upgrade);
    // The second line is for wages. At the top level both steps come back empty, so both lines are
    // hidden.
    Describe(des.Des_Title, Step(des.Des_1, track), Step(track.max, des.Des_2, track.curWage, track.nextWage));
  };
  const auto showSpeed = [&](const TrackInfo<>& track, auto upgrade) {
    Offer(track, upgrade);
    Describe(des.Des_Title, des.Des_1, Step(des.Des_2, track));
  };

  switch (Id()) {
    case kCashierCount: return showCount(staff.GetCashierNextInfo(), &StaffManager::UpgradeCashierCount);
    case kCashierSpeed: return showSpeed(staff.GetCashierEfficiencyNextInfo(), &StaffManager::UpgradeCashierEfficiency);
    case kClerkCount: return showCount(staff.GetStockingClerkNextInfo(), &StaffManager::UpgradeStockingClerkCount);
    case kClerkSpeed:
      return showSpeed(staff.GetStockingClerkEfficiencyNextInfo(), &StaffManager::UpgradeStockingClerkEfficiency);
  }
}

void EmploymentItem::OnClickUpgradeButton() {
  const StaffData& staff = StaffManager::Instance().Data();
  // At count level 0 the click ends in a tip, before any money is taken.
  if (Id() == kCashierSpeed && staff.CashierCountLevel <= 0) return ShowTip("请先聘用收银员");
  if (Id() == kClerkSpeed && staff.StockingClerkCountLevel <= 0) return ShowTip("请先聘用上货员");
  Buy();
}

}  // namespace market
