// The names by which MusicManager finds effects and tracks. Each has a recipe of the same name in assets/sound.
// The coin sounds are named by the table "Common" and the guide's lines by the table "Guides".
#pragma once

namespace market {

namespace Sounds {

inline constexpr char kClick[] = "点击按钮";  // nearly every button

inline constexpr char kOpenShop[] = "开门";            // the shop opens
inline constexpr char kCloseShop[] = "关门";           // the shop closes for the settlement
inline constexpr char kCrowd[] = "大量顾客涌入";       // a rush of customers
inline constexpr char kTruck[] = "结算卡车出现";       // the truck leaves with a paid order
inline constexpr char kRivalCalls[] = "大佬来电响铃";  // loops until the call is answered

inline constexpr char kScanGood[] = "收银台点击商品";  // a good is scanned at the checkstand
inline constexpr char kCardPayment[] = "信用卡结算";   // the card terminal has been given the right sum
inline constexpr char kTapDevice[] = "点击手机手表";   // the customer's phone or watch is tapped
inline constexpr char kOpenTill[] = "收银机出现";      // the customer's money is taken and the drawer opens
inline constexpr char kCashPaid[] = "现金到账";        // the right change was given

inline constexpr char kBargainStart[] = "议价开始";    // a round of bargaining begins
inline constexpr char kBargainOffer[] = "议价出价";    // the offer button opens the keypad
inline constexpr char kBargainAccept[] = "议价成交";   // the change button accepts the customer's offer
inline constexpr char kBargainGiveUp[] = "议价放弃";   // the fail button sends the customer away
inline constexpr char kBargainCountUp[] = "议价收款";  // the deal's total counts up

}  // namespace Sounds

namespace Music {

inline constexpr char kMorning[] = "Bgm/NormalBgm_1";    // a light bossa nova
inline constexpr char kOpenDoors[] = "Bgm/NormalBgm_2";  // the main theme, a bouncing shuffle
inline constexpr char kLanterns[] = "Bgm/NormalBgm_3";   // a pentatonic stroll

// Numbered from 1 in this order.
inline constexpr const char* kTracks[] = {kMorning, kOpenDoors, kLanterns};

}  // namespace Music

}  // namespace market
