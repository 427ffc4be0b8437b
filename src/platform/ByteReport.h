// The in-game analytics calls. Each builds its record; no platform takes them, so nothing is sent or stored.
#pragma once

#include <array>
#include <map>
#include <string>

namespace market {

enum class RewardVideoType {
  infinitestamina,
  oneclickcashregister,
  pk_refuseattack,
  settle_earnmoney,
  settle_clearlosses,
  settle_5rate,
  dilatation_cart,
  dilatation_warehouse,
  max,
};

struct ByteReport {
  using Record = std::map<std::string, int>;

  static Record Event_Guide(int guideId) { return {{"guideId", guideId}}; }
  static Record Event_Level(int level) { return {{"level", level}}; }

  static Record Event_Ad(RewardVideoType type) {
    constexpr std::array kNames{"infinitestamina",  "oneclickcashregister", "pk_refuseattack",
                                "settle_earnmoney", "settle_clearlosses",   "settle_5rate",
                                "dilatation_cart",  "dilatation_warehouse"};
    Record record;
    for (size_t i = 0; i < kNames.size(); ++i) record[kNames[i]] = i == static_cast<size_t>(type);
    return record;
  }
};

}  // namespace market
