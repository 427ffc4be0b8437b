/*
 * Fills the ranking list of deals and switches it between two boards. ShowRank opens the panel on
 * the unit-price board, and a tab press goes through SelectBtn, which rebuilds tabs, badges and
 * rows from the manager's data. InitItem draws one row and clears its mark as new.
 */
#include "bargain/stage/SaltFishRank.h"

#include "bargain/BargainView.h"
#include "bargain/SaltFishManager.h"
#include "framework/ui/widgets/ButtonSelect.h"
#include "framework/util/Util.h"

namespace market {

constexpr int kPlacesWithAMedal = 3;

void SaltFishRankItem::InitItem(int index, SaltFishRankData* rank, BoardType type) {
  const int place = index + 1;
  SetShown("Image_0", !rank);
  SetShown("Image_1", rank);
  SetText("Image_0/Text_Rank0", std::to_string(place));
  SetText("Image_1/Text_Rank", std::to_string(place));
  if (!rank) return;

  SetShown("Image_1/Image_Medal", place <= kPlacesWithAMedal);
  if (place <= kPlacesWithAMedal) SetSprite("Image_1/Image_Medal", Format("Kit/IconMedal{0}", place));
  ShowGoodOn(Find("Image_1"), rank->Id, rank->Prefix);
  SetText("Image_1/Text_Price", Util::FormatNumber(type == BoardType::Total ? rank->Total : rank->UnitPrice, 2));
  // Reading the mark also clears it, so the badge shows when the row is first filled and is gone
  // when it is filled again.
  SetShown("Image_1/Animator_New", std::exchange(rank->New, false));
}

void SaltFishRank::InitUI() {
  Bind("Button_UnitPriceRank", [this] { SelectBtn(BoardType::UnitPrice); });
  Bind("Button_TotalPriceRank", [this] { SelectBtn(BoardType::Total); });
  Bind("Button_Close", [this] { SetActive(false); });
}

void SaltFishRank::ShowRank() {
  SetActive(true);
  SelectBtn(BoardType::UnitPrice);
}

void SaltFishRank::SelectBtn(BoardType type) {
  const SaltFishData& data = Bargaining().Data();
  const bool byTotal = type == BoardType::Total;
  Find<ButtonSelect>("Button_UnitPriceRank").SetSelect(!byTotal);
  Find<ButtonSelect>("Button_TotalPriceRank").SetSelect(byTotal);
  // A tab carries a badge only while the other board is open and its own board still holds a new
  // row.
  SetShown("Button_UnitPriceRank/Animator_UnitNew", byTotal && SaltFishManager::ContainsNew(data.UnitPriceRank));
  SetShown("Button_TotalPriceRank/Animator_TotalNew", !byTotal && SaltFishManager::ContainsNew(data.TotalRank));

  const SaltFishBoard& board = byTotal ? data.TotalRank : data.UnitPriceRank;
  SetShown("Empty", board.empty());
  // The lambda captures the board by value, so a row filled after this method returns still finds
  // its data.
  Find<LoopList>("LoopList_Rank")
      .Fill<SaltFishRankItem>(static_cast<int>(board.size()), [board, type](SaltFishRankItem& item, int index) {
        item.InitItem(index, board[index].get(), type);
      });
}

}  // namespace market
