// One dealer's row in the phone, under lock until the player reaches the dealer's level.
#pragma once

#include "framework/ui/widgets/SelectGroup.h"

namespace market {

struct Dealer;
struct DealerData;

class DealerItem : public SelectItem {
 public:
  void InitUI() override;
  void InitItem(const Dealer& dealer);

  // Only for a dealer who is unlocked.
  std::function<void(const DealerData&, const Dealer&)> OnClickItem;

 private:
  void OnClickDealerButton();

  const Dealer* _dealer = nullptr;
  std::shared_ptr<const DealerData> _dealerData;
};

}  // namespace market
