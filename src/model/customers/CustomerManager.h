// Plans each period's four waves of customers, walks them through the shop and keeps the checkout queue.
#pragma once

#include "model/core/ModelManager.h"
#include "model/customers/CustomerData.h"
#include "model/flow/GameDate.h"

namespace market {

class CustomerManager : public ModelManager<CustomerManager> {
 public:
  void Init();
  void SaveData();

  // Planned and shopping customers.
  std::vector<CustomerPtr>& InShopList() const { return Saves().inShopList; }
  // The queue, front first.
  std::vector<CustomerPtr>& SettledList() const { return Saves().settleList; }
  CustomerDataACycle& DataACycle() const { return *Saves().dataACycle; }
  // Customers inside after the last progress call.
  int CountOfInShop() const { return _countOfInShop; }

  // Draws the period's plan. The queue stays.
  void SetCustomerData(int totalTime, int customerCount, int buyCount);
  void OnDateProgress(const GameDate& date);

  // A cashier serves the back of the queue, never the customer at the till. False when nobody waits.
  bool CompleteACustomerSettle();
  // Serves everybody. The caller raises the events.
  void CompleteAllCustomerSettle();
  // Battle score, money, experience and task progress for what these customers paid.
  void BookSale(double amount, int customers = 1);
  // Books nothing.
  void RemoveSettle(CustomerPtr customer) { std::erase(SettledList(), customer); }

  void CreateGuideCustomer(CustomerPayType payType);

 private:
  void LoadData();
  CustomerPayType GetPayType() const;
  void AnnounceWave(const GameDate& date);
  void Advance(const CustomerPtr& customer, const GameDate& date);
  void Leave(const CustomerPtr& customer);
  static void AnnounceQueue();

  std::vector<int> _payWeights;
  int _countOfInShop = 0;
  int _lastRecordTime = 0;
};

}  // namespace market
