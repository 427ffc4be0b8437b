/*
 * Shows the number and speed of one kind of staff and floats up an icon when one of them acts.
 * Show reads the current figures from StaffManager, and three events keep them up to date
 * afterwards. The configured type decides which figures are read and which events count.
 */
#include "shopfloor/floor/StaffWidget.h"

#include "engine/core/Random.h"
#include "model/staff/StaffManager.h"

namespace market {
namespace {

constexpr float kRise = 100, kRiseTime = 2, kFadeTime = 0.4f;

}  // namespace

REGISTER_COMPONENT(StaffWidget);

void StaffWidget::Configure(const Attributes& attributes) {
  attributes.Read("type", _type);
  attributes.Read("min", _minPos);
  attributes.Read("max", _maxPos);
}

void StaffWidget::InitUI() {
  _pool = EffectPool(Find("Image_Action"));
  Show();
  // These have to reach the widget even while it is hidden for lack of staff, since a new count is
  // what brings it back.
  Listen(Events::UpdateStaffCount, &StaffWidget::UpdateStaffCount);
  Listen(Events::UpdateStaffEfficiency, &StaffWidget::UpdateStaffEfficiency);
  Listen(Events::StaffAction, &StaffWidget::StaffAction);
}

void StaffWidget::Show() {
  const StaffManager& staff = StaffManager::Instance();
  const bool cashier = _type == kCashier;
  // Any type other than the cashier is treated as stocking clerks, here and in the texts below.
  UpdateStaffCount(_type, (cashier ? staff.GetCashierNextInfo() : staff.GetStockingClerkNextInfo()).current);
  UpdateStaffEfficiency(
      _type, (cashier ? staff.GetCashierEfficiencyNextInfo() : staff.GetStockingClerkEfficiencyNextInfo()).current);
}

void StaffWidget::UpdateStaffCount(int type, int count) {
  // The events carry a staff type and are not addressed to one widget, so each handler first drops
  // those of another kind.
  if (type != _type) return;
  SetText("Text_StaffCount", Format(type == kCashier ? "收银员{0}人" : "补货员{0}人", count));
  SetActive(count > 0);
}

void StaffWidget::UpdateStaffEfficiency(int type, int efficiency) {
  if (type != _type) return;
  SetText("Text_StaffEfficiency", Format(type == kCashier ? "每人{0}秒收银1次" : "每人{0}秒补货1次", efficiency));
}

void StaffWidget::StaffAction(int type) {
  if (type != _type) return;
  Node& icon = _pool.TakeNode();
  // A random start within the configured box keeps icons from actions close together from covering
  // each other exactly.
  const Vec2 start{Random::Range(_minPos.x, _maxPos.x), Random::Range(_minPos.y, _maxPos.y)};
  icon.SetPosition(start);
  // A reused icon was left transparent by its last fade.
  icon.SetOpacity(1);
  // The fade is set in at 1.6 seconds, so it ends together with the rise at 2, and the icon is
  // then switched off.
  Play(Sequence()
           .Append(MoveYTo(icon, start.y + kRise, kRiseTime))
           .Insert(kRiseTime - kFadeTime, FadeTo(icon, 0, kFadeTime))
           .Then([&icon] { icon.SetActive(false); }));
}

}  // namespace market
