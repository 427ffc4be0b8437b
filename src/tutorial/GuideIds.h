// The rows of the "Guides" table that code names. An id is chain × 10000 + section × 100 + step.
#pragma once

namespace market::GuideIds {

// ---- Chain 1: the training shop

inline constexpr int kChain1 = 10101;
// GoodsShelfView ties a callback to this step that clears the settled customers and takes
// kStarterGood off its shelf without returning it to the cart.
inline constexpr int kEmptyCellTalk = 10302;
inline constexpr int kTrainingCell = 10303;
inline constexpr int kTrainingPutOn = 10304;
inline constexpr int kCardCustomerTalk = 10401;
inline constexpr int kCardCheckstandTab = 10402;
inline constexpr int kScanTalk = 10403;
inline constexpr int kCardScan = 10404;
inline constexpr int kCardTalk = 10405;
inline constexpr int kTakeCard = 10406;
inline constexpr int kKeypadTalk = 10407;
inline constexpr int kKeypad = 10408;
inline constexpr int kLeaveCheckstand = 10502;
inline constexpr int kTrainingReplenish = 10509;
inline constexpr int kCashCustomerTalk = 10601;
inline constexpr int kCashCheckstandTab = 10602;
inline constexpr int kCashScan = 10603;
inline constexpr int kTakeCash = 10604;
inline constexpr int kGiveChange = 10606;

// ---- Chain 2: the first period

inline constexpr int kChain2 = 20101;
// Size matters as well as uniqueness: ResetGuide sets a checkpoint from kChain2 up to just below
// kChain3 back to kChain2, so steps of this chain must stay in that range.
inline constexpr int kLevel = 20202;
inline constexpr int kRestockTab = 20302;
inline constexpr int kRestockTalk = 20303;
inline constexpr int kAddBox1 = 20304;
inline constexpr int kAddBox2 = 20305;
inline constexpr int kAddBox3 = 20306;
inline constexpr int kPayOrder = 20308;
inline constexpr int kStamina = 20401;
inline constexpr int kDeliveryTalk = 20402;
inline constexpr int kSpeedUp = 20403;
// The callback for this step moves kStarterGood from its shelf back to the cart, so the player has
// it to put on.
inline constexpr int kFirstCellTalk = 20601;
inline constexpr int kFirstCell = 20602;
inline constexpr int kFirstPutOn = 20603;
inline constexpr int kTask = 20701;
inline constexpr int kReplenish1 = 20702;
inline constexpr int kReplenish2 = 20704;
inline constexpr int kReplenish3 = 20705;
inline constexpr int kTaskReward = 20802;
inline constexpr int kAiPhoneTab = 20902;
inline constexpr int kAiApp = 20903;
inline constexpr int kAiFeature = 20905;
inline constexpr int kAiBuy = 20906;
inline constexpr int kAiClosePhone = 20907;
inline constexpr int kOpenShop = 21002;

// ---- Chain 3: the second period

inline constexpr int kChain3 = 30101;
inline constexpr int kDealerPhoneTab = 30102;
inline constexpr int kDealerApp = 30103;
inline constexpr int kDealerRow = 30104;
inline constexpr int kDealerBack = 30201;
inline constexpr int kDealerClose = 30202;
inline constexpr int kUpgradeApp = 30203;
inline constexpr int kUpgradeFreezer = 30204;
inline constexpr int kUpgradeClosePhone = 30302;
inline constexpr int kFrozenRestockTab = 30303;
inline constexpr int kFrozenCategory = 30305;
inline constexpr int kFrozenAddBox = 30306;
inline constexpr int kFrozenPayOrder = 30307;
inline constexpr int kFrozenSpeedUp = 30309;
inline constexpr int kColdZoneTab = 30402;
// Its callback upgrades freezing if the level is still 0, then returns kFrozenGood to the cart.
inline constexpr int kFrozenCellTalk = 30403;
inline constexpr int kFrozenCell = 30404;
inline constexpr int kFrozenPutOn = 30405;
// Lies just past GuideManager's kLastReplayed, 30500. A checkpoint from here on is kept at
// start-up, while an earlier one in the chain goes back to kChain3.
inline constexpr int kReadyTalk = 30501;
inline constexpr int kFarewellTalk = 30601;

// The checkpoint of a player who has no chain left.
inline constexpr int kAllDone = 40101;

// ---- Ids that screens ask about and that the table has no rows for

inline constexpr int kPosMachine = 17;
// By number this and the next fall inside chain 3, so a new step there must not take 30310 or
// 30311.
inline constexpr int kWarehouseFrozen = 30310;
inline constexpr int kWarehouseMove = 30311;

// ---- The goods that the tutorial hands the player

inline constexpr int kStarterGood = 10101;
// Ids of goods do not follow the step scheme; kStarterGood merely has the same number as kChain1.
inline constexpr int kFrozenGood = 21911;

// ---- The scheme

constexpr int ChainOf(int id) { return id / 10000; }
// StartOf(4) is 40101, the value of kAllDone, which is how EndChain finds after chain 3 that the
// whole guide is over.
constexpr int StartOf(int chain) { return chain * 10000 + 101; }
// True for 20101, whose chain 2 starts there, and false for 20102.
constexpr bool IsChainStart(int id) { return id == StartOf(ChainOf(id)); }

}  // namespace market::GuideIds
