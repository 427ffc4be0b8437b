// The cart, which is the shop's stock room, and the deliveries on their way to it. The cart never refuses goods:
// callers ask first whether they fit.
#pragma once

#include "model/core/ModelManager.h"
#include "model/core/Track.h"
#include "model/stock/StockData.h"

namespace market {

enum class StockRoom { Cart, Warehouse };

class CartManager : public ModelManager<CartManager> {
 public:
  // The ordering screens refuse an order while this many are on their way.
  static constexpr int kMaxDeliveries = 3;

  void Init();
  void SaveData();

  CartData& Data() const { return *Saves().cartData; }
  // The level stays.
  void ResetCartData();
  void SetGuideData() { AddGoodToCart(kGuideGoodId, 2); }

  // ---- Room, in boxes

  int GetCapacity() const;
  int GetBoxCount() const;
  int GetDeliveryBoxCount() const;
  // Whether an order fits beside the cart's goods and those on their way.
  bool JudgeCapacity(int boxCount) const { return GetBoxCount() + boxCount + GetDeliveryBoxCount() <= GetCapacity(); }
  // Whether these pieces fit now, deliveries aside.
  bool JudgeIsAdd(int goodId, int goodCount) const;

  // ---- Lines

  CartLinePtr GetGoodData(int goodId) const;
  bool ExistInCart(int goodId) const;
  // Whether a good for that type of shelf lies here and stands on no cell.
  bool ExistNotlistInCart(int pos) const;

  void AddGoodToCart(int goodId, int goodCount);
  void AddBoxToCart(int goodId, int boxCount);
  // Whole boxes only.
  void AddGoodsToCart(const std::vector<WarehouseGoodData>& list);
  // Both do nothing unless the line holds that much.
  void SubGoodFromCart(int goodId, int goodCount);
  void SubBoxFromCart(int goodId, int boxCount);
  // One whole box of the good into `to` from the other room, which must hold one. Answers whether it moved. Both rooms
  // reach the disk together, with every other record.
  bool MoveBox(int goodId, StockRoom to);

  // ---- Deliveries. One that is due is announced every second until somebody finishes it.

  // Already listed and started; the caller fills in its lines, boxes and time.
  DeliveryPtr CreateDeliveryGoods();
  // Unloads it, unless that has been done.
  void FinishDelivery(DeliveryPtr delivery);
  // Makes every delivery due and pays the tutorial's gift.
  void GuideCompleteAllDelivery();

  // ---- The cart's own track

  TrackInfo<> GetCartInfo() const;
  bool LevelMax() const { return GetCartInfo().max; }
  void UpgradeCart();
  float GetCartRent() const;
  void ReportCapacityToTasks() const;

 private:
  void LoadData();
  void TakeOverWarehouse();
  void Update() override;
  CartGoodData& LineOf(int goodId);

  int _cartDefaultCapacity = 0;  // inherited from the old warehouse
  float _timer = 1;
};

}  // namespace market
