// The rows of the tables that lead the player through the game: levels, customers, rivals, tasks and rewards.
#pragma once

#include "engine/core/Strings.h"
#include "engine/store/Record.h"

namespace market {

// A named constant.
struct Common {
  static constexpr char kTable[] = "Common";

  int Id = 0;
  std::string Name;
  std::string Value;
  std::string Des;

  std::string_view Key() const { return Name; }
  void Fields(Archive& a) { a("Id", Id)("Name", Name)("Value", Value)("Des", Des); }
};

// One step of the tutorial.
struct Guide {
  static constexpr char kTable[] = "Guides";

  int Id = 0;
  int Next = 0;    // -1 ends the chain
  int Period = 0;  // 0 for any
  int TriggerId = 0;
  std::string NodeName;
  std::string GuideDesc;
  std::string Sound;

  int Key() const { return Id; }
  void Fields(Archive& a) {
    a("Id", Id)("Next", Next)("Period", Period)("TriggerId", TriggerId)("NodeName", NodeName)("GuideDesc", GuideDesc);
    a("Sound", Sound);
  }
};

struct Level {
  static constexpr char kTable[] = "Level";

  int Level_Id = 0;
  int Level_Exp = 0;  // needed to pass to the next level
  int Time = 0;       // seconds in a period
  int Level_CustomerNumber = 0;
  int Level_CustomerGoodCount = 0;
  int SaltFish_GoodMaxPrice = 0;
  int SaltFish_PosMaxPrice = 0;

  int Key() const { return Level_Id; }
  void Fields(Archive& a) {
    a("Level_Id", Level_Id)("Level_Exp", Level_Exp)("Time", Time)("Level_CustomerNumber", Level_CustomerNumber);
    a("Level_CustomerGoodCount", Level_CustomerGoodCount)("SaltFish_GoodMaxPrice", SaltFish_GoodMaxPrice);
    a("SaltFish_PosMaxPrice", SaltFish_PosMaxPrice);
  }
};

// A rival.
struct Pk {
  static constexpr char kTable[] = "Pk";

  int ID = 0;
  std::string Pk_Name;
  int Pk_Time = 0;  // periods since the previous battle
  int Pk_PlayerTarget = 0;
  int Pk_MogulTarget = 0;  // the rival's own score, which is only for show
  int VideoReward = 0;
  int LuckyCat = 0;
  int SettleLossMoney = 0;
  int SaltFish_GoodMaxPrice = 0;
  std::string TrashTalk1;
  std::string TrashTalk2;
  std::string TrashTalk3;
  float Pk_IncomeReduce = 0;
  std::string TrashTalk;

  int Key() const { return ID; }
  void Fields(Archive& a) {
    a("ID", ID)("Pk_Name", Pk_Name)("Pk_Time", Pk_Time)("Pk_PlayerTarget", Pk_PlayerTarget);
    a("Pk_MogulTarget", Pk_MogulTarget)("VideoReward", VideoReward)("LuckyCat", LuckyCat);
    a("SettleLossMoney", SettleLossMoney)("SaltFish_GoodMaxPrice", SaltFish_GoodMaxPrice)("TrashTalk1", TrashTalk1);
    a("TrashTalk2", TrashTalk2)("TrashTalk3", TrashTalk3)("Pk_IncomeReduce", Pk_IncomeReduce)("TrashTalk", TrashTalk);
  }
};

struct Task {
  static constexpr char kTable[] = "Task";

  int Id = 0;
  int Type = 0;  // a TaskType
  std::string Task_Content;
  int Task_Value = 0;
  int Task_Reward = 0;

  int Key() const { return Id; }
  void Fields(Archive& a) {
    a("Id", Id)("Type", Type)("Task_Content", Task_Content)("Task_Value", Task_Value)("Task_Reward", Task_Reward);
  }
};

// A bracket of bills, up to `GoodPrice`.
struct Cash {
  static constexpr char kTable[] = "Cash";

  int Id = 0;
  std::int64_t GoodPrice = 0;
  int CustomerMax = 0;
  float NoChangeWeight = 0;  // the chance that such a bill is paid exactly

  void Fields(Archive& a) {
    a("Id", Id)("GoodPrice", GoodPrice)("CustomerMax", CustomerMax)("NoChangeWeight", NoChangeWeight);
  }
};

struct OnlineActivity {
  static constexpr char kTable[] = "OnlineActivity";

  int Days = 0;
  int Time = 0;  // seconds
  int Coin_Normal = 0;
  int Coin = 0;
  float PriceUp = 0;
  int GoodsId = 0;

  int Key() const { return Days; }
  void Fields(Archive& a) {
    a("Days", Days)("Time", Time)("Coin_Normal", Coin_Normal)("Coin", Coin)("PriceUp", PriceUp)("GoodsId", GoodsId);
  }
};

// A customer figure and its lines.
struct CustomerWord {
  static constexpr char kTable[] = "CustomerWord";

  int Type = 0;
  std::string Name;
  std::string NormalWord;

  int Key() const { return Type; }
  const std::vector<std::string>& WordArr() const { return _words; }
  void Fields(Archive& a) { a("Type", Type)("Name", Name)("NormalWord", NormalWord); }
  void OnAfterDeserialize() { _words = Split(NormalWord, '|'); }

 private:
  std::vector<std::string> _words;
};

struct SupermarketName {
  static constexpr char kTable[] = "SupermarketName";

  int ID = 0;
  std::string Name;

  void Fields(Archive& a) { a("ID", ID)("Name", Name); }
};

// A stage of the world ranking: the incomes from the previous row's bound up to this one's.
struct WordRankSection {
  static constexpr char kTable[] = "WordRankSection";

  int Section_Id = 0;
  int Section_ValueMax = 0;

  void Fields(Archive& a) { a("Section_Id", Section_Id)("Section_ValueMax", Section_ValueMax); }
};

struct WordRankName {
  static constexpr char kTable[] = "WordRankName";

  std::string Name_prefix;
  std::string Name_Suffix;

  void Fields(Archive& a) { a("Name_prefix", Name_prefix)("Name_Suffix", Name_Suffix); }
};

}  // namespace market
