// The rows of the tables of things to buy. One row a level serves several tracks, each reading its own column at its
// own level; a negative value ends a track, and a price is that of reaching the row's level.
#pragma once

#include "engine/store/Record.h"

namespace market {

struct SupermarketUpValue {
  static constexpr char kTable[] = "SupermarketUpValue";

  int Value_Level = 0;
  float Value_PriceUpPercentage = 0;
  int Value_Wheelbarrow = 0;
  int Value_Warehouse = 0;           // boxes
  int Value_RefrigerateLattice = 0;  // open cells
  int Value_FreezeLattice = 0;       // open cells
  int Value_HallContainer = 0;       // normal shelves
  int Value_Container = 0;           // only its sign counts
  int Value_OneLoadGood = 0;         // pieces moved by one tap

  int Key() const { return Value_Level; }
  void Fields(Archive& a) {
    a("Value_Level", Value_Level)("Value_PriceUpPercentage", Value_PriceUpPercentage);
    a("Value_Wheelbarrow", Value_Wheelbarrow)("Value_Warehouse", Value_Warehouse);
    a("Value_RefrigerateLattice", Value_RefrigerateLattice)("Value_FreezeLattice", Value_FreezeLattice);
    a("Value_HallContainer", Value_HallContainer)("Value_Container", Value_Container);
    a("Value_OneLoadGood", Value_OneLoadGood);
  }
};

struct SupermarketUpValueConsume {
  static constexpr char kTable[] = "SupermarketUpValueConsume";

  int Consume_Level = 0;
  int Consume_PriceUpPercentage = 0;
  int Consume_Wheelbarrow = 0;
  int Consume_Warehouse = 0;
  int Consume_RefrigerateLattice = 0;
  int Consume_FreezeLattice = 0;
  int Consume_HallContainer = 0;
  int Consume_Container = 0;
  int Consume_OneLoadGood = 0;

  int Key() const { return Consume_Level; }
  void Fields(Archive& a) {
    a("Consume_Level", Consume_Level)("Consume_PriceUpPercentage", Consume_PriceUpPercentage);
    a("Consume_Wheelbarrow", Consume_Wheelbarrow)("Consume_Warehouse", Consume_Warehouse);
    a("Consume_RefrigerateLattice", Consume_RefrigerateLattice)("Consume_FreezeLattice", Consume_FreezeLattice);
    a("Consume_HallContainer", Consume_HallContainer)("Consume_Container", Consume_Container);
    a("Consume_OneLoadGood", Consume_OneLoadGood);
  }
};

struct SupermarketRecruit {
  static constexpr char kTable[] = "SupermarketRecruit";

  int Recruit_Level = 0;
  int Recruit_Cashier = 0;
  int Recruit_CashierEfficiency = 0;  // seconds a customer
  int Recruit_Load = 0;               // restocking clerks
  int Recruit_LoadEfficiency = 0;     // seconds a piece

  int Key() const { return Recruit_Level; }
  void Fields(Archive& a) {
    a("Recruit_Level", Recruit_Level)("Recruit_Cashier", Recruit_Cashier);
    a("Recruit_CashierEfficiency", Recruit_CashierEfficiency)("Recruit_Load", Recruit_Load);
    a("Recruit_LoadEfficiency", Recruit_LoadEfficiency);
  }
};

struct SupermarketRecruitConsume {
  static constexpr char kTable[] = "SupermarketRecruitConsume";

  int Consume_Level = 0;
  int Consume_Cashier = 0;
  int Consume_CashierEfficiency = 0;
  int Consume_Load = 0;
  int Consume_LoadEfficiency = 0;

  int Key() const { return Consume_Level; }
  void Fields(Archive& a) {
    a("Consume_Level", Consume_Level)("Consume_Cashier", Consume_Cashier);
    a("Consume_CashierEfficiency", Consume_CashierEfficiency)("Consume_Load", Consume_Load);
    a("Consume_LoadEfficiency", Consume_LoadEfficiency);
  }
};

// Running costs a period. The statement shows them; they are never charged.
struct SupermarketExpenses {
  static constexpr char kTable[] = "SupermarketExpenses";

  int Expenses_Level = 0;
  int Expenses_Warehouse = 0;
  int Expenses_HallContainer = 0;
  int Expenses_RefrigerateLattice = 0;
  int Expenses_FreezeLattice = 0;
  int Expenses_Cashier = 0;
  int Expenses_CashierEfficiency = 0;
  int Expenses_Load = 0;
  int Expenses_LoadEfficiency = 0;

  int Key() const { return Expenses_Level; }
  void Fields(Archive& a) {
    a("Expenses_Level", Expenses_Level)("Expenses_Warehouse", Expenses_Warehouse);
    a("Expenses_HallContainer", Expenses_HallContainer)("Expenses_RefrigerateLattice", Expenses_RefrigerateLattice);
    a("Expenses_FreezeLattice", Expenses_FreezeLattice)("Expenses_Cashier", Expenses_Cashier);
    a("Expenses_CashierEfficiency", Expenses_CashierEfficiency)("Expenses_Load", Expenses_Load);
    a("Expenses_LoadEfficiency", Expenses_LoadEfficiency);
  }
};

// The texts of one track in the phone. "{0}" and "{1}" stand for its present and next value.
struct TrackDes {
  int Des_Field = 0;
  std::string Des_Title;
  std::string Des_1;
  std::string Des_2;
  std::string Des_Other;

  int Key() const { return Des_Field; }
  void Fields(Archive& a) {
    a("Des_Field", Des_Field)("Des_Title", Des_Title)("Des_1", Des_1)("Des_2", Des_2)("Des_Other", Des_Other);
  }
};

struct SupermarketUpDes : TrackDes {
  static constexpr char kTable[] = "SupermarketUpDes";
  static constexpr char kNameInLog[] = "supermarketUpDesList";
};

struct SupermarketRecruitDes : TrackDes {
  static constexpr char kTable[] = "SupermarketRecruitDes";
};

// One level of the cart. A capacity of 0 or less ends the track.
struct NewWheelbarrow {
  static constexpr char kTable[] = "NewWheelbarrow";

  int Level = 0;
  int Capacity = 0;  // boxes
  int Consume = 0;
  int Expenses = 0;

  int Key() const { return Level; }
  void Fields(Archive& a) { a("Level", Level)("Capacity", Capacity)("Consume", Consume)("Expenses", Expenses); }
};

struct AiFunction {
  static constexpr char kTable[] = "AiFunction";

  int Ai_Id = 0;
  std::string Ai_Name;
  int Ai_Gold = 0;
  std::string Ai_Des;

  int Key() const { return Ai_Id; }
  void Fields(Archive& a) { a("Ai_Id", Ai_Id)("Ai_Name", Ai_Name)("Ai_Gold", Ai_Gold)("Ai_Des", Ai_Des); }
};

}  // namespace market
