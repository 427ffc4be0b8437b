// The rows of the tables that say what is sold, by whom and for how much.
#pragma once

#include <array>

#include "engine/store/Record.h"

namespace market {

// Values of Good::Goods_Pos and of a shelf's or cell's GoodsShelfType.
inline constexpr int kNormalShelf = 1;
inline constexpr int kRefrigeratedShelf = 2;
inline constexpr int kFrozenShelf = 3;

// Values of Good::UnlockType. A good with any other is open from the start.
inline constexpr int kUnlockByDealer = 1;
inline constexpr int kUnlockByActivity = 2;

inline constexpr int kGoodTypeCount = 5;
// The good with which the tutorial teaches.
inline constexpr int kGuideGoodId = 10101;

struct Good {
  static constexpr char kTable[] = "Goods";

  int Id = 0;
  std::string Goods_Name;
  int Goods_Type1 = 0;      // a GoodType1
  int Goods_Type2 = 0;      // a GoodType2
  int Goods_ChestNum = 0;   // pieces in a box
  int Goods_Stacked = 0;    // pieces in a cell at capacity level 0
  int Goods_StackedUp = 0;  // and what each level adds
  float Goods_Cost = 0;
  int Goods_Weights = 0;  // how often customers want it
  int Goods_Pos = 0;
  int Goods_Supplier = 0;
  int OpenOrder = 0;  // the dealer's level, or the activity's day, that opens it
  int UnlockType = 0;
  int Profit = 0;  // the grade shown in lists, 1 to 3
  std::string Des;

  int Key() const { return Id; }
  void Fields(Archive& a) {
    a("Id", Id)("Goods_Name", Goods_Name)("Goods_Type1", Goods_Type1)("Goods_Type2", Goods_Type2);
    a("Goods_ChestNum", Goods_ChestNum)("Goods_Stacked", Goods_Stacked)("Goods_StackedUp", Goods_StackedUp);
    a("Goods_Cost", Goods_Cost)("Goods_Weights", Goods_Weights)("Goods_Pos", Goods_Pos);
    a("Goods_Supplier", Goods_Supplier)("OpenOrder", OpenOrder)("UnlockType", UnlockType)("Profit", Profit);
    a("Des", Des);
  }
};

struct Dealer {
  static constexpr char kTable[] = "Dealer";

  int Relation_Id = 0;
  std::string Relation_Name;
  int Relation_WarehouseValue = 0;  // the goods type that the dealer sells
  int Relation_Level = 0;           // the player level that unlocks the dealer
  std::string Relation_Overview;
  std::string Relation_Talk;

  int Key() const { return Relation_Id; }
  void Fields(Archive& a) {
    a("Relation_Id", Relation_Id)("Relation_Name", Relation_Name)("Relation_WarehouseValue", Relation_WarehouseValue);
    a("Relation_Level", Relation_Level)("Relation_Overview", Relation_Overview)("Relation_Talk", Relation_Talk);
  }
};

// The favourability that each dealer needs to reach `Level`; 0 ends that dealer's levels.
struct DealerFavorability {
  static constexpr char kTable[] = "DealerFavorability";

  int Level = 0;
  int Dealer_1 = 0;
  int Dealer_2 = 0;
  int Dealer_3 = 0;
  int Dealer_4 = 0;
  int Dealer_5 = 0;

  int Key() const { return Level; }
  std::array<int, 5> Needs() const { return {Dealer_1, Dealer_2, Dealer_3, Dealer_4, Dealer_5}; }
  void Fields(Archive& a) {
    a("Level", Level)("Dealer_1", Dealer_1)("Dealer_2", Dealer_2)("Dealer_3", Dealer_3)("Dealer_4", Dealer_4);
    a("Dealer_5", Dealer_5);
  }
};

// The same for the price level of each goods type.
struct GoodsPriceLevel {
  static constexpr char kTable[] = "GoodsPriceLevel";

  int GoodsPrice_Level = 0;
  int GoodsType_1 = 0;
  int GoodsType_2 = 0;
  int GoodsType_3 = 0;
  int GoodsType_4 = 0;
  int GoodsType_5 = 0;

  int Key() const { return GoodsPrice_Level; }
  std::array<int, 5> Needs() const { return {GoodsType_1, GoodsType_2, GoodsType_3, GoodsType_4, GoodsType_5}; }
  void Fields(Archive& a) {
    a("GoodsPrice_Level", GoodsPrice_Level)("GoodsType_1", GoodsType_1)("GoodsType_2", GoodsType_2);
    a("GoodsType_3", GoodsType_3)("GoodsType_4", GoodsType_4)("GoodsType_5", GoodsType_5);
  }
};

}  // namespace market
