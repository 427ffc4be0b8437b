/*
 * Runs the cashiers and the stocking clerks, who work by themselves at an interval set by their
 * efficiency level. Both kinds share the same code: a Role holds the tracks, the wages and the job
 * that differ, and a Crew holds the time of each member's last attempt. Init repairs the levels
 * and hires the crews; from then on Update calls Work for both about once a second. The upgrades
 * change levels in StaffData, and Work, the wages and the infos read them from there on each call.
 */
#include "model/staff/StaffManager.h"

#include "engine/core/Clock.h"
#include "framework/events/EventManager.h"
#include "model/core/Saving.h"
#include "model/customers/CustomerManager.h"
#include "model/flow/GameManager.h"
#include "model/goals/TaskManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/shop/ShopManager.h"

namespace market {

namespace {

using Recruit = SupermarketRecruit;
using Price = SupermarketRecruitConsume;
using Wage = SupermarketExpenses;

// The crews are looked at on every fifth frame only, and then only if a full step of time has gone
// by.
constexpr int kFramesBetweenChecks = 5;
constexpr double kStep = 1;

// The level, its track and its wage column belong together. The members are pointers into the
// structs, so one loop can go over all four tracks.
struct StaffTrack {
  int StaffData::*level;
  Track<Recruit, Price, int> track;
  int Wage::*wage;
};

}  // namespace

// All that sets a cashier apart from a clerk.
struct StaffManager::Role {
  int kind;
  TaskType task;
  StaffTrack count, efficiency;
  // Answers whether something was really done; Work raises the event only then.
  bool (*work)();
};

const StaffManager::Role StaffManager::kCashiers{
    .kind = kCashier,
    .task = TaskType::Cashier,
    .count = {&StaffData::CashierCountLevel,
              {&Recruit::Recruit_Cashier, &Price::Consume_Cashier},
              &Wage::Expenses_Cashier},
    .efficiency = {&StaffData::CashierEfficiencyLevel,
                   {&Recruit::Recruit_CashierEfficiency, &Price::Consume_CashierEfficiency},
                   &Wage::Expenses_CashierEfficiency},
    .work = [] { return CustomerManager::Instance().CompleteACustomerSettle(); },
};

const StaffManager::Role StaffManager::kClerks{
    .kind = kStockingClerk,
    .task = TaskType::RestockingEmployee,
    .count = {&StaffData::StockingClerkCountLevel,
              {&Recruit::Recruit_Load, &Price::Consume_Load},
              &Wage::Expenses_Load},
    .efficiency = {&StaffData::StockingClerkEfficiencyLevel,
                   {&Recruit::Recruit_LoadEfficiency, &Price::Consume_LoadEfficiency},
                   &Wage::Expenses_LoadEfficiency},
    .work = [] { return ShopManager::Instance().ReplenishmentGood(); },
};

void StaffManager::Init() {
  Publish();
  Saves().staffData = LoadOrNew<StaffData>(PrefKeys::StaffDataKey);
  // The levels are repaired before Hire, which looks up the size of the crews by them.
  for (const StaffTrack& each : {kCashiers.count, kCashiers.efficiency, kClerks.count, kClerks.efficiency}) {
    each.track.RepairLevel("StaffData", Data().*each.level);
  }
  JoinAutosave();
  Hire(kCashiers, _cashierList);
  Hire(kClerks, _stockingClerkList);
}

void StaffManager::SaveData() { SaveAndFlush(PrefKeys::StaffDataKey, Data()); }

// A newcomer's last attempt is dated before the start, so that work begins at once.
void StaffManager::Hire(const Role& role, Crew& crew) {
  // Only the missing members are added, so those already at work keep their own times.
  const int level = Data().*role.count.level;
  while (std::ssize(crew) < role.count.track.At(level)) crew.push_back(-role.efficiency.track.At(level));
}

void StaffManager::Update() {
  _time += Clock::Delta();
  if (Clock::Frame() % kFramesBetweenChecks != 0 || _time - _lastTime < kStep) return;
  // Moves on by one step instead of to the present time, so the rest is not lost: a check at 1.07
  // sets 1, and the next step is due at 2, not at 2.07. It also moves before the check for the
  // loading panel, so waiting there builds up less of a backlog.
  _lastTime += kStep;
  // Behind the loading panel a sale would find no battle yet to count towards.
  if (!GameManager::Instance().Entered()) return;
  Work(kCashiers, _cashierList);
  Work(kClerks, _stockingClerkList);
}

void StaffManager::Work(const Role& role, Crew& crew) {
  // The interval is read anew each time, so a better efficiency also shortens a wait that has
  // already begun.
  const int interval = role.efficiency.track.At(Data().*role.efficiency.level);
  for (int& lastAttempt : crew) {
    if (_time - lastAttempt < interval) continue;
    // An attempt uses up the interval even if there was nothing to do. The time is cut to whole
    // seconds: with an interval of 5, an attempt at 12.3 is stored as 12, and the next is due at
    // 17.
    lastAttempt = static_cast<int>(_time);
    if (role.work()) Raise(Events::StaffAction, role.kind);
  }
}

StaffCountInfo StaffManager::CountInfo(const Role& role) const {
  const int level = Data().*role.count.level;
  // Gives the wage at this level and at the next, so that the rise can be shown before buying.
  return {role.count.track.Info(level), RunningCost(role.count.wage, level), RunningCost(role.count.wage, level + 1)};
}

TrackInfo<> StaffManager::EfficiencyInfo(const Role& role) const {
  return role.efficiency.track.Info(Data().*role.efficiency.level);
}

void StaffManager::UpgradeCount(const Role& role, Crew& crew) {
  if (!role.count.track.Advance(Data().*role.count.level)) return;
  Hire(role, crew);
  // Read after the level has advanced, so it is the new size of the crew. The event and the task
  // both get this total, not the number added.
  const int count = CountInfo(role).current;
  Raise(Events::UpdateStaffCount, role.kind, count);
  TaskManager::Instance().SetTask(role.task, count);
}

void StaffManager::UpgradeEfficiency(const Role& role) {
  if (!role.efficiency.track.Advance(Data().*role.efficiency.level)) return;
  // The crew needs no change, since Work looks up the interval itself.
  Raise(Events::UpdateStaffEfficiency, role.kind, EfficiencyInfo(role).current);
}

StaffCountInfo StaffManager::GetCashierNextInfo() const { return CountInfo(kCashiers); }
TrackInfo<> StaffManager::GetCashierEfficiencyNextInfo() const { return EfficiencyInfo(kCashiers); }
StaffCountInfo StaffManager::GetStockingClerkNextInfo() const { return CountInfo(kClerks); }
TrackInfo<> StaffManager::GetStockingClerkEfficiencyNextInfo() const { return EfficiencyInfo(kClerks); }

void StaffManager::UpgradeCashierCount() { UpgradeCount(kCashiers, _cashierList); }
void StaffManager::UpgradeCashierEfficiency() { UpgradeEfficiency(kCashiers); }
void StaffManager::UpgradeStockingClerkCount() { UpgradeCount(kClerks, _stockingClerkList); }
void StaffManager::UpgradeStockingClerkEfficiency() { UpgradeEfficiency(kClerks); }

float StaffManager::GetStaffExpend() const {
  int wages = 0;
  // Both tracks of a role cost wages, so a better efficiency raises the bill even when nobody is
  // hired.
  for (const StaffTrack& each : {kCashiers.count, kCashiers.efficiency, kClerks.count, kClerks.efficiency}) {
    wages += RunningCost(each.wage, Data().*each.level);
  }
  return static_cast<float>(wages);
}

bool StaffManager::GetUpgradeState() const {
  return AnyAffordable(PlayerDataManager::Instance().Data().Money, CountInfo(kCashiers), EfficiencyInfo(kCashiers),
                       CountInfo(kClerks), EfficiencyInfo(kClerks));
}

REGISTER_COMPONENT(StaffManager);

}  // namespace market
