// The two ways in which goods are grouped, and the names under which the player sees the groups.
#pragma once

#include <array>
#include <string_view>

namespace market {

// Good::Goods_Type1: one type for each dealer, with a price level of its own.
enum class GoodType1 { Daily1 = 1, Daily2, Daily3, Refrigeration, Clod, Max };

// Good::Goods_Type2.
enum class GoodType2 {
  Fruit = 1,
  Vegetable,
  Snack,
  Cookedfood,
  Stationery,
  RiceFlourGrainAndOil,
  Sauces,
  Winesanddrinks,
  Cleaningsupplies,
  Furniture,
  Drycargo,
  Meat,
  Kitchenware,
  Householdappliances,
  Clothing,
  MotherAndBabyProducts,
  RefrigeratedBeverage,
  RefrigeratedMilkProducts,
  FrozenMeat,
  FrozenInstantMeal,
};

inline std::string_view DescriptionOf(GoodType1 type) {
  constexpr std::array kNames{"日常食品", "厨房粮油", "家庭用品", "保鲜", "冷冻"};
  return kNames.at(static_cast<int>(type) - 1);
}

inline std::string_view DescriptionOf(GoodType2 type) {
  constexpr std::array kNames{"水果",     "蔬菜",     "零食速食", "熟食奶制品", "文具办公", "米面粮油", "调味酱料",
                              "酒水饮料", "清洁用品", "家具用品", "干货",       "肉禽水产", "厨房用品", "家电",
                              "服装鞋帽", "母婴用品", "冷藏饮料", "冷藏奶制品", "冷冻肉类", "冷冻速食"};
  return kNames.at(static_cast<int>(type) - 1);
}

}  // namespace market
