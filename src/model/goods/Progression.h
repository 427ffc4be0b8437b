// What dealers and goods types share: levels that are climbed with the points of each settlement.
#pragma once

#include "model/config/JsonManager.h"
#include "model/core/Repair.h"
#include "model/player/PlayerDataManager.h"

namespace market {

inline int PlayerLevel() { return PlayerDataManager::Instance().Data().Level; }

// The experience that one point is worth.
inline float ExpPerPoint(int playerLevel) { return static_cast<float>(playerLevel) / 10 + 1; }

// The experience from `level` to the next in column `id` (from 1) of Row's table; 0 at the top.
template <class Row>
int NextNeed(int id, int level) {
  const Row* row = Tables().Find<Row>(level + 1);
  return row && id >= 1 && id <= std::ssize(row->Needs()) ? row->Needs()[id - 1] : 0;
}

template <class Row, class Record>
void RepairProgress(std::string_view name, int id, Record& record) {
  Repair::Level(name, record.Level, [&](int at) { return at == 0 || NextNeed<Row>(id, at - 1) > 0; });
  Repair::Count(name, record.Exp);
}

template <class Row, class Record, class OnLevel>
void GainExp(Record& record, int id, float exp, OnLevel onLevel) {
  record.Exp += exp;
  for (int need; (need = NextNeed<Row>(id, record.Level)) > 0;) {
    if (record.Exp < need) return;
    record.Exp -= need;
    ++record.Level;
    onLevel();
  }
  record.Max = true;
}

// Deals the points round the records that can take one. What nobody can take stays.
template <class Records, class Give>
void SpendLeftoverPoints(int& points, const Records& records, Give give) {
  for (bool taken = true; taken;) {
    taken = false;
    for (const auto& record : records) {
      if (points <= 0 || !record->Unlock || record->Max) continue;
      give(*record);
      --points;
      taken = true;
    }
  }
}

}  // namespace market
