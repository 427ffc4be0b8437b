// The board of the world ranking: three leaders on a podium, and five rows that end with the player's, or hold it.
#pragma once

#include "settlement/Panel_GameSettle.h"

namespace market {

struct Rank;
struct RankBoard;

// One place on the board. Its template may leave out any child.
class SettleRankItem : public UIBase {
 public:
  // `max` is the score that fills the bar.
  void InitItem(const Rank& rank, float max, bool breaking);
};

class RankView : public SettleView {
 public:
  void InitUI() override;
  void Show();

 private:
  // From 1.
  SettleRankItem& Slot(int slot);
  void FillSlots(const RankBoard& board);
  void MarkSelf(const RankBoard& board);
  void ShowMove(const RankBoard& board);
};

}  // namespace market
