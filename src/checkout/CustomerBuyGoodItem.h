// One good on the counter. A tap scans it; it then slides off the belt and is idle again.
#pragma once

#include "framework/ui/UIBase.h"
#include "model/customers/CustomerData.h"

namespace market {

class CustomerBuyGoodItem : public UIBase {
 public:
  std::function<void(CustomerBuyGoodItem& item, const CustomerBuyGood& data)> OnClickItem;

  void InitUI() override;
  void InitItem(Node& row, const CustomerBuyGood& data);
  // Moves under `parent` without a jump, and deactivates at the end of the slide.
  void SlideAway(Node& parent);

 private:
  void OnDisable() override { _slide.Stop(); }
  void OnClickItemButton();

  CustomerBuyGood _data;
  bool _clicked = false;
  Job _slide;
};

}  // namespace market
