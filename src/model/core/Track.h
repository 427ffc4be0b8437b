// Upgrade tracks: a saved level, and a column each in a table of values and in a table of prices.
#pragma once

#include "model/config/JsonManager.h"
#include "model/core/Repair.h"

namespace market {

// What a screen shows of a track. `need` and `next` are 0 where the table has no next row.
template <class Value = int>
struct TrackInfo {
  int level = 0;
  bool max = false;
  float need = 0;  // the price of the next level
  Value current{};
  Value next{};

  bool Affordable(double money) const { return !max && money >= need; }
};

template <class... Info>
bool AnyAffordable(double money, const Info&... tracks) {
  return (tracks.Affordable(money) || ...);
}

template <class ValueRow, class PriceRow, class Value>
struct Track {
  Value ValueRow::*value;
  int PriceRow::*price;

  bool Has(int level) const {
    const ValueRow* row = Tables().Find<ValueRow>(level);
    return row && row->*value >= 0;
  }
  Value At(int level) const { return Tables().Require<ValueRow>(level).*value; }

  TrackInfo<Value> Info(int level) const {
    const ValueRow* next = Tables().Find<ValueRow>(level + 1);
    const PriceRow* nextPrice = Tables().Find<PriceRow>(level + 1);
    return {.level = level,
            .max = !Has(level + 1),
            .need = nextPrice ? static_cast<float>(nextPrice->*price) : 0,
            .current = At(level),
            .next = next ? next->*value : 0};
  }

  // False at the top.
  bool Advance(int& level) const {
    if (!Has(level + 1)) return false;
    ++level;
    return true;
  }

  void RepairLevel(std::string_view field, int& level) const {
    Repair::Level(field, level, [this](int at) { return Has(at); });
  }
};

template <class ValueRow, class PriceRow, class Value>
Track(Value ValueRow::*, int PriceRow::*) -> Track<ValueRow, PriceRow, Value>;

inline int RunningCost(int SupermarketExpenses::*column, int level) {
  const SupermarketExpenses* row = Tables().GetExpenses(level);
  return row ? row->*column : 0;
}

}  // namespace market
