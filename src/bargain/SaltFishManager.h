// The rules of the bargaining mode: invitations, what a deal is about, what the customer will pay, and the records.
#pragma once

#include "bargain/SaltFishData.h"
#include "model/core/ModelManager.h"

namespace market {

struct Good;
struct Level;
struct SaltFishGoodPrefix;

class SaltFishManager : public ModelManager<SaltFishManager> {
 public:
  static constexpr float kLowestPrice = 100;

  struct Lot {
    const Good& good;
    float basePrice;           // which the customer never refuses
    const SaltFishBill* bill;  // nothing for a good that was never sold; holds until the next deal is recorded
  };
  struct Offer {
    float price;
    int cashIndex;  // 0 to 5: how much money that looks like
  };
  struct PointReward {
    int type;  // the good's supplier
    int count;
  };

  // Told the countdown and the count once a second while an invitation is missing.
  std::function<void(const std::string& time, const std::string& count)> TimerEvent;

  void Init();
  void SaveData();
  const SaltFishData& Data() const { return *_data; }

  // ---- Invitations

  int TotalGameCount() const { return _totalGameCount; }
  std::string GameCountText() const;
  // Spends one and draws the lot. Answers false, spending nothing, when no unlocked good has a supplier.
  bool UseGameCount();
  void ResetGameCount() { _data->GameCount = _totalGameCount; }

  // ---- The deal that was started last

  Lot GetGood() const;
  const std::string& GetGoodPrefix() const;
  // The base price, and the most that a whole deal is worth.
  std::pair<float, float> GetMaxPrice() const;
  Offer GetCustomerUnitPrice() const;
  // The chance falls from certain at the base price to one in a hundred at the level's highest.
  bool JudgeTrading(double price) const;
  int GetBuyCount(double price) const;
  int RandomMaxCount(int count) const;
  PointReward GetScPointReward() const;

  // ---- Records

  // Makes or raises the good's bill, enters the deal on both boards, and saves.
  void AddRecords(int goodId, double price, int count);
  bool RankContainNew() const { return ContainsNew(_data->UnitPriceRank) || ContainsNew(_data->TotalRank); }
  static bool ContainsNew(const SaltFishBoard& board);

 private:
  void LoadData();
  void Update() override;

  std::shared_ptr<SaltFishData> _data;
  int _totalGameCount = 0, _recoveryTotalTime = 0, _finalCountMin = 0;
  double _lastTick = 0;

  const Good* _good = nullptr;
  const SaltFishGoodPrefix* _prefix = nullptr;
  const Level* _level = nullptr;
  float _goodPrice = 0;
};

// SaltFishManager::Instance(), for brevity.
inline SaltFishManager& Bargaining() { return SaltFishManager::Instance(); }

}  // namespace market
