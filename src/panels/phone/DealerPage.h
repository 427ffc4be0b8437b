// The dealers' app: the list of dealers, in the order in which they unlock, and the sheet of the one who is tapped.
#pragma once

#include "panels/phone/PhonePage.h"

namespace market {

class DealerSheet;
struct Dealer;
struct DealerData;

class DealerPage : public PhonePage {
 public:
  void InitUI() override;
  void Show() override;

 private:
  void OnClickCloseButton() override;
  void OnClickDealerItem(const DealerData& data, const Dealer& dealer);
  void ShowList();

  std::vector<const Dealer*> _dealers;
  DealerSheet* _sheet = nullptr;
};

}  // namespace market
