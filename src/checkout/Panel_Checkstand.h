// The checkstand, where the player serves the queue by hand: one customer steps up, the player scans each good, and the
// customer's payment mini-game ends in the booking of the sale.
#pragma once

#include "checkout/Cents.h"
#include "framework/pool/EffectPool.h"
#include "framework/ui/UIBasePanel.h"
#include "model/customers/CustomerData.h"

namespace market {

class CustomerBuyGoodItem;
class CustomerFigures;
class CustomerPay;
class StaffWidget;

class Panel_Checkstand : public UIBasePanel {
 public:
  void InitUI() override;
  void OnShow() override;
  void OnHide(Action callback) override;

  // Leaves for a zone of the shop floor.
  void OnSwitchZone(int id);

 private:
  // A customer's road, in order.
  void CustomeSettle();
  void UpdateCustomer();
  void LayOutRow(std::string_view path, int first, int count, bool guided);
  void OnClickItem(CustomerBuyGoodItem& item, const CustomerBuyGood& data);
  void OpenPayment();
  void CompletePay();
  void FinishPayAni();

  // Ends whatever goes on at the counter. A customer who has not paid waits again, unscanned.
  void ClearCounter();
  void ResetTill();
  void ShowScan(const Node& item, Cents price);
  void UpdateDisplay();
  void OnClickCheckstandCloseButton();

  CustomerPtr _customer;  // at the counter
  int _totalCountOfCustomer = 0;
  Cents _totalPriceOfCustomer = 0;

  CustomerFigures* _figures = nullptr;
  CustomerPay* _customerPay = nullptr;
  StaffWidget* _cashiers = nullptr;
  Button* _closeButton = nullptr;
  EffectPool _goods, _scanEffects;
  Job _delayGuide, _pricePunch;
};

}  // namespace market
