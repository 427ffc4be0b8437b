/*
 * Holds the terms of one deal at a time, beside the saved invitations, bills and boards.
 * UseGameCount must have answered true before a deal method is called, since it sets the good,
 * level, base price and prefix that they read. Those stay fixed for the deal, while offers,
 * verdicts and counts are drawn or worked out anew on each call. Update restores invitations by
 * the clock, and AddRecords turns a closed deal into a bill and board rows.
 */
#include "bargain/SaltFishManager.h"

#include <algorithm>
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "model/config/JsonManager.h"
#include "model/core/Lists.h"
#include "model/core/Repair.h"
#include "model/core/Saving.h"
#include "model/goods/GoodManager.h"
#include "model/player/PlayerDataManager.h"

namespace market {

REGISTER_COMPONENT(SaltFishManager);

namespace {

constexpr size_t kBoardSize = 5;
constexpr int kSecondsInMinute = 60;
constexpr float kCent = 0.01f, kChanceAtHighestPrice = 0.01f;
constexpr float kShareOfOneCashPicture = 0.16f;
constexpr int kLastCashPicture = 5;
constexpr int kLevelsForAPoint = 10;

// A row that only equals an older one goes behind it.
void Enter(SaltFishBoard& board, const std::shared_ptr<SaltFishRankData>& row, double SaltFishRankData::*figure) {
  // With 90, 80, 70, 60 and 50 on a full board, a new 50 lands sixth and is cut off again, while a
  // 55 pushes the old 50 out.
  board.push_back(row);
  std::ranges::stable_sort(board, std::greater(), figure);
  if (board.size() > kBoardSize) board.resize(kBoardSize);
}

}  // namespace

void SaltFishManager::Init() {
  Publish();
  // The limits are read before LoadData, which fills or clamps the count by the total.
  _totalGameCount = Tables().GetCommonInt("SaltFish_InviteCount");
  _recoveryTotalTime = Tables().GetCommonInt("SaltFish_InviteCountdown");
  _finalCountMin = Tables().GetCommonInt("SaltFish_ProgressLeftMin");
  LoadData();
}

void SaltFishManager::LoadData() {
  _data = Saves().saltFishData ? Saves().saltFishData : LoadRecord<SaltFishData>(PrefKeys::SaltFishDataKey);
  if (!_data) {
    _data = std::make_shared<SaltFishData>();
    ResetGameCount();
  }
  Repair::Clamp("SaltFishData.GameCount", _data->GameCount, 0, _totalGameCount);
  const auto unknown = [](int goodId) { return Repair::IsUnknownGood(PrefKeys::SaltFishDataKey, goodId); };
  for (SaltFishBoard* board : {&_data->UnitPriceRank, &_data->TotalRank}) {
    std::erase_if(*board, [&](const auto& row) { return unknown(row->Id); });
  }
  std::set<int> billed;
  // The first bill of a good is kept and later ones are dropped, so a search by Id has one answer.
  std::erase_if(_data->RecordList,
                [&](const SaltFishBill& bill) { return unknown(bill.Id) || !billed.insert(bill.Id).second; });
  JoinAutosave();
}

void SaltFishManager::SaveData() { SaveRecord(PrefKeys::SaltFishDataKey, _data); }

// ---- Invitations

std::string SaltFishManager::GameCountText() const { return Format("{0}/{1}", _data->GameCount, _totalGameCount); }

// The next time moves on from the last, not from now, so an absence is made up at one invitation a second.
void SaltFishManager::Update() {
  // A recovery time of zero turns recovery off.
  if (_recoveryTotalTime == 0 || !_data || _data->GameCount >= _totalGameCount) return;
  if (Clock::Now() <= _lastTick + 1) return;
  _lastTick = Clock::Now();

  // A clock that was set back starts the wait afresh, and no more than that.
  if (_data->NextRecoveryTime.Time() - DateTime::Now() > _recoveryTotalTime) {
    _data->NextRecoveryTime = DateTime::Now().AddSeconds(_recoveryTotalTime);
  }
  const double wait = _data->NextRecoveryTime.Time() - DateTime::Now();
  std::string time;
  if (wait > 0) {
    const auto seconds = static_cast<std::int64_t>(wait);
    // The fraction is cut off, so 125.8 seconds read "02:05".
    time = Format("{0:d2}:{1:d2}", seconds / kSecondsInMinute, seconds % kSecondsInMinute);
  } else {
    // With a recovery time of 300 and a due time 650 seconds past, three ticks bring three
    // invitations, and 250 seconds are left to wait. The text stays empty on such a tick.
    _data->NextRecoveryTime.Value += _recoveryTotalTime;
    ++_data->GameCount;
  }
  Invoke(TimerEvent, time, GameCountText());
}

bool SaltFishManager::UseGameCount() {
  std::vector<const Good*> goods = GoodManager::Instance().GetUnlockGoods();
  // The supplier becomes the type of the point reward, so a good without one cannot be a lot.
  std::erase_if(goods, [](const Good* good) { return good->Goods_Supplier == 0; });
  if (goods.empty()) return false;

  --_data->GameCount;
  // The wait begins anew with each deal, even if an earlier one was nearly over.
  _data->NextRecoveryTime = DateTime::Now().AddSeconds(_recoveryTotalTime);
  _level = &Tables().Require<Level>(PlayerDataManager::Instance().Data().Level);
  _good = Random::Pick(goods);
  // Stays a cent below the level's highest price, because JudgeTrading divides by the distance
  // between the two.
  _goodPrice = Random::Range(kLowestPrice, _level->SaltFish_PosMaxPrice - kCent);
  _prefix = &Tables().RandomGoodPrefix();
  return true;
}

// ---- The deal

SaltFishManager::Lot SaltFishManager::GetGood() const {
  return {*_good, _goodPrice, FindBy(_data->RecordList, &SaltFishBill::Id, _good->Id)};
}

const std::string& SaltFishManager::GetGoodPrefix() const { return _prefix->GoodPrefix; }

std::pair<float, float> SaltFishManager::GetMaxPrice() const { return {_goodPrice, _level->SaltFish_GoodMaxPrice}; }

SaltFishManager::Offer SaltFishManager::GetCustomerUnitPrice() const {
  const float headroom = std::abs(_goodPrice - _level->SaltFish_PosMaxPrice);
  // With a base of 300, a highest price of 500 and a drawn Max of 0.5, the offer lies between 100
  // and 400.
  const float price = Random::Range(kLowestPrice, _goodPrice + headroom * Tables().RandomPriceSection().Max);
  // At a deal limit of 1000, a price of 500 gives 0.5 / 0.16, so picture 3. A price of 980 would
  // give 6 and is held at 5.
  const int picture = static_cast<int>(price / _level->SaltFish_GoodMaxPrice / kShareOfOneCashPicture);
  return {price, std::min(picture, kLastCashPicture)};
}

bool SaltFishManager::JudgeTrading(double price) const {
  // With a base of 300 and a highest price of 500, asking 400 is a greed of 0.5 and a chance of
  // 0.51. At or below the base the chance is above 1.
  const double greed = (price - _goodPrice) / (_level->SaltFish_PosMaxPrice - _goodPrice);
  return Random::Value() <= static_cast<float>(1 - greed + kChanceAtHighestPrice);
}

// Rounds down: a limit of 1000 at a price of 300 buys 3. A price above the limit buys none, and
// the price must not be zero.
int SaltFishManager::GetBuyCount(double price) const { return static_cast<int>(_level->SaltFish_GoodMaxPrice / price); }

int SaltFishManager::RandomMaxCount(int count) const {
  const SaltFishGoodPriceSection& section = Tables().RandomPriceSection();
  // Both ends are cut to whole numbers, so 10 with shares of 0.25 and 0.5 draws between 2 and 5.
  // The configured least may lift the result above the given count.
  const int drawn = Random::Range(static_cast<int>(section.Min * count), static_cast<int>(section.Max * count));
  return std::max(drawn, _finalCountMin);
}

SaltFishManager::PointReward SaltFishManager::GetScPointReward() const {
  const int level = PlayerDataManager::Instance().Data().Level;
  // Rounds up, so levels 1 to 10 give one point and level 11 gives two.
  return {_good->Goods_Supplier, (level + kLevelsForAPoint - 1) / kLevelsForAPoint};
}

// ---- Records

void SaltFishManager::AddRecords(int goodId, double price, int count) {
  const double total = count * price;
  SaltFishBill& bill = FindOrAdd(_data->RecordList, &SaltFishBill::Id, goodId);
  // Each figure is raised by itself: 5 sold at 100 and then 2 at 200 leave a bill of 200, 5 and
  // 500.
  bill = {goodId, std::max(bill.UnitPrice, price), std::max(bill.Count, count), std::max(bill.Total, total)};

  // The prefix is that of the current lot, so a deal must be recorded before the next one is
  // drawn.
  const auto row =
      std::make_shared<SaltFishRankData>(SaltFishRankData{goodId, GetGoodPrefix(), price, count, total, true});
  Enter(_data->UnitPriceRank, row, &SaltFishRankData::UnitPrice);
  Enter(_data->TotalRank, row, &SaltFishRankData::Total);
  SaveData();
}

bool SaltFishManager::ContainsNew(const SaltFishBoard& board) {
  return std::ranges::any_of(board, &SaltFishRankData::New);
}

}  // namespace market
