// The rows of the bargaining mode's tables. In first, player and rebut words "{0}" stands for the price.
#pragma once

#include "engine/store/Record.h"

namespace market {

// Like the other rows in this header it has no Key(), so Table::Find does not compile for it;
// JsonManager reaches it by a random draw instead. A lookup by Id would need Key() first.
struct SaltFishCustomerEnterWord {
  // Serves both as the name under which JsonManager preloads the asset and, with ".json" added, as
  // the table's name in the log.
  static constexpr char kTable[] = "SaltFishCustomerEnterWord";

  int Id = 0;
  std::string EnterWord;

  // The quoted names are the columns in the data, so a member that is not listed here keeps its
  // default.
  void Fields(Archive& a) { a("Id", Id)("EnterWord", EnterWord); }
};

struct SaltFishCustomerFirstWord {
  static constexpr char kTable[] = "SaltFishCustomerFirstWord";

  int Id = 0;
  std::string FirstWord;

  void Fields(Archive& a) { a("Id", Id)("FirstWord", FirstWord); }
};

struct SaltFishPlayerWord {
  static constexpr char kTable[] = "SaltFishPlayerWord";

  int Id = 0;
  std::string PlayerWord;

  void Fields(Archive& a) { a("Id", Id)("PlayerWord", PlayerWord); }
};

struct SaltFishCustomerRebutWord {
  static constexpr char kTable[] = "SaltFishCustomerRebutWord";

  int Id = 0;
  std::string RebutWord;

  void Fields(Archive& a) { a("Id", Id)("RebutWord", RebutWord); }
};

// RandomCustomerAgreeWord throws on an empty table, so at least one row has to load.
struct SaltFishCustomerAgreeWord {
  static constexpr char kTable[] = "SaltFishCustomerAgreeWord";

  int Id = 0;
  std::string AgreeWord;

  void Fields(Archive& a) { a("Id", Id)("AgreeWord", AgreeWord); }
};

struct SaltFishCustomerBuyWord {
  static constexpr char kTable[] = "SaltFishCustomerBuyWord";

  int Id = 0;
  std::string BuyWord;

  void Fields(Archive& a) { a("Id", Id)("BuyWord", BuyWord); }
};

struct SaltFishCustomerSuccessWord {
  static constexpr char kTable[] = "SaltFishCustomerSuccessWord";

  int Id = 0;
  std::string SuccessWord;

  void Fields(Archive& a) { a("Id", Id)("SuccessWord", SuccessWord); }
};

struct SaltFishCustomerFailWord {
  static constexpr char kTable[] = "SaltFishCustomerFailWord";

  int Id = 0;
  std::string FailWord;

  void Fields(Archive& a) { a("Id", Id)("FailWord", FailWord); }
};

struct SaltFishGoodPrefix {
  static constexpr char kTable[] = "SaltFishGoodPrefix";

  int Id = 0;
  std::string GoodPrefix;

  void Fields(Archive& a) { a("Id", Id)("GoodPrefix", GoodPrefix); }
};

// Unlike the rows above, this one is drawn by Weight.
struct SaltFishGoodPriceSection {
  static constexpr char kTable[] = "SaltFishGoodPriceSection";

  int Id = 0;
  float Min = 0;
  float Max = 0;
  // Relative to the sum of the column: with weights 1 and 3 the second row comes up three times in
  // four.
  int Weight = 0;

  void Fields(Archive& a) { a("Id", Id)("Min", Min)("Max", Max)("Weight", Weight); }
};

}  // namespace market
