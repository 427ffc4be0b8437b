// Every saved record of a running game. The managers fill it as they load; it is never stored as a whole.
#pragma once

#include <memory>
#include <vector>

#include "framework/save/DateTimeData.h"

namespace market {

enum class GameShopState;
// Forward declarations suffice because shared_ptr accepts an incomplete type; code that looks
// inside a record needs its full definition.
struct ActivityData;
struct CartData;
struct CustomerData;
struct CustomerDataACycle;
struct DealerData;
struct GameDate;
struct GoodTypeData;
struct PKData;
struct PlayerData;
struct RankData;
struct SaltFishData;
struct ShopData;
struct StaffData;
struct StaminaData;
struct TaskData;
struct WarehouseData;

// Copying a GameSave copies the pointers, so both copies share the same records, while the int
// lists and counters become separate.
struct GameSave {
  GameShopState shopState{};
  // Starts null like the other pointers here, so a read before it is assigned needs a check.
  std::shared_ptr<PlayerData> playerData;
  std::shared_ptr<StaminaData> staminaData;
  std::shared_ptr<ShopData> shopData;
  std::shared_ptr<CartData> cartData;
  std::shared_ptr<ActivityData> activityData;
  std::vector<std::shared_ptr<CustomerData>> inShopList;
  std::vector<std::shared_ptr<CustomerData>> settleList;
  std::shared_ptr<CustomerDataACycle> dataACycle;
  std::shared_ptr<GameDate> gameDate;
  std::vector<std::shared_ptr<DealerData>> dealerList;
  int noneUseExp = 0;
  std::vector<std::shared_ptr<GoodTypeData>> type1List;
  std::vector<int> newUnlockGoodList;
  int noneUseType1Exp = 0;
  std::vector<int> completeGuideId;
  int triggerGuideId = 0;
  std::shared_ptr<PKData> pKData;
  std::shared_ptr<RankData> rankData;
  std::shared_ptr<StaffData> staffData;
  std::shared_ptr<TaskData> taskData;
  std::shared_ptr<WarehouseData> warehouseData;
  // Held by value, so it is never null; unset, it is 0, the start of 1970 in UTC.
  DateTimeData enterGiftTime;
  std::shared_ptr<SaltFishData> saltFishData;
};

}  // namespace market
