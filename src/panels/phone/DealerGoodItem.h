// The tile of one of a dealer's goods: open, the next to open, or still under lock.
#pragma once

#include "framework/ui/widgets/LoopList.h"

namespace market {

struct DealerData;
struct Good;

class DealerGoodItem : public LoopListItem {
 public:
  void InitUI() override;
  // Tiles are recycled, so SetNext always follows.
  void InitItem(const DealerData& data, const Good& good);
  void SetNext(bool next);

  // Only for a good that is open.
  std::function<void(const Good&)> OnClickItem;

 private:
  const Good* _good = nullptr;
  bool _open = false;
};

}  // namespace market
