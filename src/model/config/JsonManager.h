// Holds the configuration tables. Rows never move once loaded, so a pointer to one holds for the whole run.
#pragma once

#include <tuple>

#include "framework/core/SingletonMono.h"
#include "model/config/BargainRows.h"
#include "model/config/CampaignRows.h"
#include "model/config/GoodRows.h"
#include "model/config/Table.h"
#include "model/config/UpgradeRows.h"

namespace market {

class JsonManager : public SingletonMono<JsonManager> {
 public:
  // Puts the start-up tables on the preload queue.
  void LoadJson();
  // For SupermarketName, WordRankSection and WordRankName, which nobody needs for long.
  template <class Row>
  static void LoadOnDemand(Owner& owner, std::function<void(const std::vector<Row>&)> arrived);
  // The start-up tables that are missing or could not be read, by file name. The game cannot be played without them.
  std::vector<std::string> UnreadTables() const;

  // ---- Any table

  template <class Row>
  const std::vector<Row>& Rows() const {
    return std::get<Table<Row>>(_tables).Rows();
  }
  // The first row with that key, or nothing.
  template <class Row, class Key>
  const Row* Find(Key key) const {
    return std::get<Table<Row>>(_tables).Find(key);
  }
  // For a row that must be there: throws, naming table and key.
  template <class Row>
  const Row& Require(int key) const {
    const Row* row = Find<Row>(key);
    if (!row) ThrowMissing(Row::kTable, key);
    return *row;
  }

  const std::vector<Good>& GoodsList() const { return Rows<Good>(); }
  const std::vector<Guide>& Guides() const { return Rows<Guide>(); }
  const std::vector<AiFunction>& AiList() const { return Rows<AiFunction>(); }
  const std::vector<Dealer>& Dealers() const { return Rows<Dealer>(); }
  const std::vector<OnlineActivity>& OnlineList() const { return Rows<OnlineActivity>(); }

  // ---- Constants

  // Empty for an unknown name.
  std::string GetCommon(std::string_view name) const;
  // A value that is no such number is logged and reads as 0. Lists are separated by "|".
  int GetCommonInt(std::string_view name) const;
  float GetCommonFloat(std::string_view name) const;
  std::vector<int> GetCommonInts(std::string_view name) const;
  std::vector<float> GetCommonFloats(std::string_view name) const;

  // ---- Rows by key

  const Good* GetGood(int id) const { return Find<Good>(id); }
  const SupermarketUpValue* GetUpValue(int level) const { return Find<SupermarketUpValue>(level); }
  const SupermarketUpDes* GetUpDes(int id) const { return Find<SupermarketUpDes>(id); }
  const SupermarketUpValueConsume* GetUpConsume(int level) const { return Find<SupermarketUpValueConsume>(level); }
  const Level* GetLevel(int level) const { return Find<Level>(level); }
  const SupermarketRecruit* GetRecruit(int level) const { return Find<SupermarketRecruit>(level); }
  const SupermarketRecruitDes* GetRecruitDes(int id) const { return Find<SupermarketRecruitDes>(id); }
  const SupermarketRecruitConsume* GetRecruitConsume(int level) const { return Find<SupermarketRecruitConsume>(level); }
  const SupermarketExpenses* GetExpenses(int level) const { return Find<SupermarketExpenses>(level); }
  const AiFunction* GetAiFunction(int id) const { return Find<AiFunction>(id); }
  const Dealer* GetDealer(int id) const { return Find<Dealer>(id); }
  const DealerFavorability* GetDealerFavorability(int level) const { return Find<DealerFavorability>(level); }
  const Pk* GetPk(int id) const { return Find<Pk>(id); }
  const Task* GetTask(int id) const { return Find<Task>(id); }
  const GoodsPriceLevel* GetType1Level(int level) const { return Find<GoodsPriceLevel>(level); }
  const NewWheelbarrow* GetNewWheelbarrow(int level) const { return Find<NewWheelbarrow>(level); }
  const OnlineActivity* GetOnlineActivity(int day) const { return Find<OnlineActivity>(day); }
  // The first bracket that reaches the bill, or nothing.
  const Cash* GetCash(double value) const;

  const Pk& GetMaxPk() const { return Last<Pk>(); }
  const SupermarketUpValue& GetMaxUpValue() const { return Last<SupermarketUpValue>(); }

  const CustomerWord& GetCustomerWord(int type) const { return Require<CustomerWord>(type); }
  int GetCustomerCount() const { return static_cast<int>(Rows<CustomerWord>().size()); }

  // ---- Random rows; an empty table throws

  const Good& RandomGood() const;
  const SaltFishCustomerEnterWord& RandomEnterWord() const;
  const SaltFishCustomerFirstWord& RandomFirstWord() const;
  const SaltFishPlayerWord& RandomPlayerWord() const;
  const SaltFishCustomerRebutWord& RandomCustomerRebutWord() const;
  const SaltFishCustomerAgreeWord& RandomCustomerAgreeWord() const;
  const SaltFishCustomerBuyWord& RandomCustomerBuyWord() const;
  const SaltFishCustomerSuccessWord& RandomCustomerSuccessWord() const;
  const SaltFishCustomerFailWord& RandomCustomerFailWord() const;
  const SaltFishGoodPrefix& RandomGoodPrefix() const;
  // By weight; the first row when all weights are 0.
  const SaltFishGoodPriceSection& RandomPriceSection() const;

 private:
  template <class... Row>
  using Tables = std::tuple<Table<Row>...>;

  [[noreturn]] static void ThrowMissing(std::string_view table, int key);
  template <class Row>
  const Row& Last() const {
    return Rows<Row>().at(Rows<Row>().size() - 1);
  }
  template <class Row>
  void Load(Table<Row>& table);

  // In the order in which they load.
  Tables<Common, Good, Guide, SupermarketUpValue, SupermarketUpValueConsume, SupermarketUpDes, Level,
         SupermarketRecruit, SupermarketRecruitDes, SupermarketRecruitConsume, SupermarketExpenses, AiFunction, Dealer,
         DealerFavorability, Pk, Task, Cash, GoodsPriceLevel, NewWheelbarrow, OnlineActivity, CustomerWord,
         SaltFishCustomerEnterWord, SaltFishCustomerFirstWord, SaltFishPlayerWord, SaltFishCustomerRebutWord,
         SaltFishCustomerAgreeWord, SaltFishCustomerBuyWord, SaltFishCustomerSuccessWord, SaltFishCustomerFailWord,
         SaltFishGoodPrefix, SaltFishGoodPriceSection>
      _tables;
};

// JsonManager::Instance(), for brevity: Tables().GetGood(id).
inline const JsonManager& Tables() { return JsonManager::Instance(); }

}  // namespace market
