// The levels at which a new game starts.
#pragma once

namespace market::GameConfig {

inline constexpr int PlayerLevel = 1;
inline constexpr int ShopCapacityLevel = 0;
inline constexpr int ShopGoodsShelfLevel = 0;
inline constexpr int ShopFreezingLevel = 0;
inline constexpr int ShopRefrigerateLevel = 0;
inline constexpr int ShopProfitLevel = 0;
inline constexpr int WarehouseLevel = 0;
inline constexpr int CartLevel = 0;

}  // namespace market::GameConfig
