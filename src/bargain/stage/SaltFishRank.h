// The five best deals, by unit price and by total.
#pragma once

#include "bargain/SaltFishData.h"
#include "framework/ui/widgets/LoopList.h"

namespace market {

enum class BoardType { UnitPrice, Total };

class SaltFishRankItem : public LoopListItem {
 public:
  // Marks the row as seen. Without one the place shows as vacant.
  void InitItem(int index, SaltFishRankData* rank, BoardType type);
};

class SaltFishRank : public UIBase {
 public:
  void InitUI() override;
  void ShowRank();

 private:
  void SelectBtn(BoardType type);
};

}  // namespace market
