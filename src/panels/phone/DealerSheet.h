// One dealer's page, in the phone and in the settlement alike: who the dealer is, a grid of the goods, and the detail
// of the one that is tapped. Its template is Others/DealerSheet.
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

struct Dealer;
struct DealerData;
struct Good;

class DealerSheet : public UIBase {
 public:
  void InitUI() override;
  // Also activates the sheet.
  void Show(const DealerData& data, const Dealer& dealer);

  // Fills in an Others/DealerCard.
  static void Introduce(Node& card, const DealerData& data, const Dealer& dealer);

  // The back button under the grid, "Image_GoodList/Button_Back1", was tapped.
  Action OnBack;

 private:
  void OnClickDealerGoodItem(const Good& good);
  void ShowDetail(bool detail);
};

}  // namespace market
