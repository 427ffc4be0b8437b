// Every key of the preference store. Players' saves depend on the spelling.
#pragma once

namespace market::PrefKeys {

// ---- Records

inline constexpr char ActivityDataKey[] = "ActivityDataKey";
// The text repeats the constant's name, but only the text reaches the store: the name may change,
// the text may not.
inline constexpr char CartDataKey[] = "CartDataKey";
inline constexpr char CompleteGuideIdKey[] = "CompleteGuideIdKey";
inline constexpr char CustomersDataACycleKey[] = "CustomersDataACycleKey";
inline constexpr char CustomersInShopDataKey[] = "CustomersInShopDataKey";
inline constexpr char CustomersSettledDataKey[] = "CustomersSettledDataKey";
inline constexpr char DealerDataKey[] = "DealerDataKey";
inline constexpr char GameDateKey[] = "GameDateKey";
inline constexpr char NewUnlockGoodListKey[] = "NewUnlockGoodListKey";
inline constexpr char PKDataKey[] = "PKDataKey";
inline constexpr char PlayerDataCacheKey[] = "PlayerDataCacheKey";
inline constexpr char RankDataKey[] = "RankDataKey";
inline constexpr char SaltFishDataKey[] = "SaltFishDataKey";
inline constexpr char ShopDataKey[] = "ShopDataKey";
inline constexpr char StaffDataKey[] = "StaffDataKey";
// While this key is present the old stamina keys at the end go unread, so changing its text would
// bring any old values back.
inline constexpr char StaminaDataKey[] = "StaminaDataKey";
inline constexpr char TaskDataKey[] = "TaskDataKey";
inline constexpr char Type1LevelDataKey[] = "Type1LevelDataKey";
// SetAsideDamaged moves an unreadable record to its key plus ".damaged", here
// WarehouseDataKey.damaged, so no other key may take such a name.
inline constexpr char WarehouseDataKey[] = "WarehouseDataKey";

// ---- Ints

inline constexpr char CurrentGuideIdKey[] = "CurrentGuideIdKey";
// The constants are plain character arrays, so the compiler cannot catch a key of one section used
// with another section's calls.
inline constexpr char GameShopStateKey[] = "GameShopStateKey";
inline constexpr char NoneUseDealerExpKey[] = "NoneUseDealerExpKey";
inline constexpr char NoneUseGoodType1ExpKey[] = "NoneUseGoodType1ExpKey";
inline constexpr char PrivacyAgreeKey[] = "PrivacyAgreeKey";
inline constexpr char SaltFishGameTotalCount[] = "SaltFishGameTotalCount";
inline constexpr char StockoutBtnIdKey[] = "StockoutBtnIdKey";
inline constexpr char WatchAdCountKey[] = "WatchAdCountKey";

// ---- Floats

inline constexpr char Cache_BgMusicValue[] = "Cache_BgMusicValue";
inline constexpr char Cache_SoundValue[] = "Cache_SoundValue";

// ---- Bools

inline constexpr char Cache_DeveloperMode[] = "Cache_DeveloperMode";
// PlayerPrefsEx stores a bool as the int 0 or 1 and reads any number above 0 as true.
inline constexpr char Cache_GmFreeAd[] = "Cache_GmFreeAd";
inline constexpr char FirstAdKey[] = "FirstAdKey";
inline constexpr char FirstLoginKey[] = "FirstLoginKey";
inline constexpr char SaltFishFirstGivePrice[] = "SaltFishFirstGivePrice";
inline constexpr char SaltFishGuideKey[] = "SaltFishGuideKey";
inline constexpr char TaskGuideKey[] = "TaskGuideKey";

// ---- Dates and texts

inline constexpr char EnterPackKey[] = "EnterPackKey";
// The spelling is part of the stored key; changing it would lose the saved value.
inline constexpr char LastUnlcokCellByAdTime[] = "LastUnlcokCellByAdTime";
inline constexpr char NoPopOneKeySettleKey[] = "NoPopOneKeySettleKey";
inline constexpr char NoPopSaltFishExitTipKey[] = "NoPopSaltFishExitTipKey";
// GetUniqueID makes a new identifier when this is absent or empty, so deleting the key gives the
// installation a new identity.
inline constexpr char UniqueIdentifier[] = "UniqueIdentifier";

// ---- Stamina as older versions kept it: three ints and three dates, read only while there is no StaminaDataKey

inline constexpr char CurrentAdCountKey[] = "CurrentAdCountKey";
inline constexpr char CurrentMaxStaminaKey[] = "CurrentMaxStaminaKey";
inline constexpr char CurrentStamina[] = "CurrentStamina";
inline constexpr char InfiniteStaminaOverTime[] = "InfiniteStaminaOverTime";
inline constexpr char InfiniteStaminaStartTime[] = "InfiniteStaminaStartTime";
inline constexpr char NextStaminaRecoveryTime[] = "NextStaminaRecoveryTime";

}  // namespace market::PrefKeys
