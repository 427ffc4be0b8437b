// Every event of the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/events/AnalyticsEvents.h"
#include "framework/events/EventKey.h"

namespace market {

// Declares the keys that senders and listeners share, each a compile-time constant tying an id to
// its payload types. The id alone decides which listeners are reached, so two keys must not have
// the same one; with different payloads, the second to be used would make EventManager throw.
// Raise converts its arguments to the declared types and delivers before it returns.
struct DeliveryData;
// The declaration is enough to pass a Key by value, since a scoped enumeration has int beneath it
// unless told otherwise.
enum class Key;

namespace Events {

// ---- The player and the game

inline constexpr EventKey<> Event_PlayerLevelUp{"Event_PlayerLevelUp"};
inline constexpr EventKey<> Event_UpdateGameState{"Event_UpdateGameState"};
inline constexpr EventKey<> Event_UpdatePlayerData{"Event_UpdatePlayerData"};
inline constexpr EventKey<> DealerUnlock{"DealerUnlock"};
inline constexpr EventKey<> HighLightClick{"HighLightClick"};
inline constexpr EventKey<> OnlineTimeRefresh{"OnlineTimeRefresh"};
inline constexpr EventKey<> UpdatePK{"UpdatePK"};
inline constexpr EventKey<> UpdateTask{"UpdateTask"};

// ---- Customers and the till

inline constexpr EventKey<> CustomerBeSettle{"CustomerBeSettle"};
inline constexpr EventKey<> CustomerEnterShop{"CustomerEnterShop"};
inline constexpr EventKey<> UpdateCustomerCount{"UpdateCustomerCount"};
inline constexpr EventKey<> WaveTip{"WaveTip"};
// The compiler cannot tell two flags apart, so their order must be watched at each raise and in
// each handler.
inline constexpr EventKey<bool /*self*/, bool /*isCheckstand*/> Event_CompletePay{"Event_CompletePay"};
inline constexpr EventKey<bool /*self*/, bool /*isCheckstand*/> OneKeySettle{"OneKeySettle"};

// ---- Shelves and stock

inline constexpr EventKey<> ReInitGoodsShelf{"ReInitGoodsShelf"};
inline constexpr EventKey<> RefreshCart{"RefreshCart"};
inline constexpr EventKey<> RefreshWarehouse{"RefreshWarehouse"};
inline constexpr EventKey<> UpdateCart{"UpdateCart"};
inline constexpr EventKey<> UpdateDeliveryData{"UpdateDeliveryData"};
inline constexpr EventKey<> UpdateGoodPrice{"UpdateGoodPrice"};
inline constexpr EventKey<> UpdateShelf{"UpdateShelf"};
// Shelf first, then position: raising it with 3 and 1 means position 1 on shelf 3.
inline constexpr EventKey<int /*goodsShelfId*/, int /*position*/> AddGoodToGoodsShelf{"AddGoodToGoodsShelf"};
inline constexpr EventKey<int /*goodsShelfId*/, int /*position*/> SubGoodFromGoodsShelf{"SubGoodFromGoodsShelf"};
// The listeners get the same object, not copies, so a change made by one is seen by those called
// after it.
inline constexpr EventKey<std::shared_ptr<DeliveryData>> CompleteDeliveryData{"CompleteDeliveryData"};
inline constexpr EventKey<std::vector<int> /*zoneList*/> UpdateNewLable{"UpdateNewLable"};

// ---- Staff

inline constexpr EventKey<int /*type*/> StaffAction{"StaffAction"};
inline constexpr EventKey<int /*type*/, int /*count*/> UpdateStaffCount{"UpdateStaffCount"};
inline constexpr EventKey<int /*type*/, int /*efficiency*/> UpdateStaffEfficiency{"UpdateStaffEfficiency"};

// ---- Keys

inline constexpr EventKey<Key> KeyDown{"某键按下"};
inline constexpr EventKey<Key> KeyUp{"某键抬起"};

// ---- For the usage reporter

inline constexpr EventKey<> chapter_level{"chapter_level"};
inline constexpr EventKey<> chapter_task{"chapter_task"};
inline constexpr EventKey<> role_level{"role_level"};
inline constexpr EventKey<> sdk_login{"sdk_login"};
// Here the step travels as payload under a single id, so one registration hears all steps. The
// keys below put the member into the id instead, and each needs its own registration.
inline constexpr EventKey<event_tutor, bool /*success*/> event_guide{"event_guide"};

// The ids of this group share a name and differ in the member: 0 here, 1 for chapter_end and 2 for
// war_end. That lets each have its own payload. Keys made from a text alone have member -1.
inline constexpr EventKey<int /*period*/> chapter_start{"event_chapter", event_chapter::chapter_start};
inline constexpr EventKey<double /*income*/, int /*levelsGained*/, double /*profit*/> chapter_end{
    "event_chapter", event_chapter::chapter_end};
inline constexpr EventKey<bool /*won*/, double /*income*/> war_end{"event_chapter", event_chapter::war_end};

inline constexpr EventKey<std::string /*placement*/> ad_scene_show{"event_ad", event_ad::ad_scene_show};
inline constexpr EventKey<std::string /*placement*/> ad_scene_click{"event_ad", event_ad::ad_scene_click};
inline constexpr EventKey<bool /*toTheEnd*/> ad_watch{"event_ad", event_ad::ad_watch};
// Literals may be given for both texts: the strings made from them last until the raise is over. A
// handler that needs them later must keep copies.
inline constexpr EventKey<std::string /*step*/, std::string /*code*/> ad_fail{"event_ad", event_ad::ad_fail};

}  // namespace Events

}  // namespace market
