/*
 * Lays out the ranking in eight slots and animates the player's place in it. Show fills the slots
 * from the board, then marks the player's row, then counts up the places gained or lost. FillSlots
 * and MarkSelf must agree on the slot where the player stands: the slot of the rank itself up to
 * 8, and the last one beyond that. The continue button closes the whole settlement.
 */
#include "settlement/RankView.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/scene/AnimLifecycleEvent.h"
#include "framework/util/Util.h"
#include "model/goals/RankManager.h"

namespace market {

namespace {

constexpr int kLeaders = 3, kSlots = 8;

float LeadingScore(const RankBoard& board) { return board.top.empty() ? 0 : board.top.front().Score; }

}  // namespace

void SettleRankItem::InitItem(const Rank& rank, float max, bool breaking) {
  const auto write = [this](std::string_view path, std::string_view text) {
    // The shop's name is the player's own.
    if (node().TryFind(path)) Find<Text>(path).SetPlainText(text);
  };
  write("Text_RankNo", Format("{0}", rank.No));
  write("Text_RankName", rank.Name);
  write("Text_RankScore", Util::FormatNumber(rank.Score, 2));
  // A highest score of 0 gives an empty bar instead of a division by zero.
  if (Node* bar = node().TryFind("Image_Progress")) bar->Find<Image>("").SetFill(max > 0 ? rank.Score / max : 0);
  if (Node* arrow = node().TryFind("Image_Arrow")) arrow->SetActive(rank.Self);
  if (Node* mark = node().TryFind("RankingNew")) mark->SetActive(rank.Self && breaking);
}

void RankView::InitUI() {
  Bind("Button_Continue", [this] { Settle().CloseSettle(); });
}

void RankView::Show() {
  const RankBoard& board = RankManager::Instance().GetRankList();
  ShowDate("Image_Title/Text_Date");
  FillSlots(board);
  MarkSelf(board);
  ShowMove(board);
}

SettleRankItem& RankView::Slot(int slot) {
  return InitView<SettleRankItem>(Format(slot <= kLeaders ? "RankItem_{0}" : "RankMask/RankItem_{0}", slot));
}

void RankView::FillSlots(const RankBoard& board) {
  // The player's index in the current list; it equals the list's size if no entry is marked as the
  // player.
  const auto self = std::ranges::find(board.cur, true, &Rank::Self) - board.cur.begin();
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Up to rank 8 the slots simply follow the top list. Further down, slots 4 to 8 take the
    // player and the four entries before, so a player at index 19 gives indices 15 to 19. An index
    // outside the list hides its slot.
    const bool fromTop = slot <= kLeaders || board.self.No <= kSlots;
    const std::vector<Rank>& list = fromTop ? board.top : board.cur;
    const auto index = fromTop ? slot - 1 : self - (kSlots - slot);
    const bool present = index >= 0 && index < std::ssize(list);
    Slot(slot).SetActive(present);
    // A row from the top list is measured against its own score, so its bar is full if the score
    // is positive; other rows are measured against the leader's.
    if (present) Slot(slot).InitItem(list[index], fromTop ? list[index].Score : LeadingScore(board), board.breaking);
  }
}

void RankView::MarkSelf(const RankBoard& board) {
  // Rank 6 marks slot 6 and rank 20 is clamped to slot 8. Below the podium a separate highlighted
  // row is laid at that slot's position and pulses in its stead; on the podium the slot itself
  // pulses.
  Node* row = &Slot(std::clamp(board.self.No, 1, kSlots)).node();
  if (board.self.No > kLeaders) {
    auto& self = InitView<SettleRankItem>("RankMask/RankItem_0");
    self.SetActive(true);
    self.node().SetPosition(row->Position());
    self.InitItem(board.self, LeadingScore(board), board.breaking);
    row = &self.node();
  }
  Play(Sequence().Append(ScaleTo(*row, 1.2f, 0.35f)).Append(ScaleTo(*row, 1, 0.35f)));
}

void RankView::ShowMove(const RankBoard& board) {
  const auto count = [this, up = board.up](float places) {
    SetText("Text_Up", Format(up ? "本旬上升了{0}名!" : "本旬下降了{0}名!", static_cast<int>(places)));
  };
  // Writes the starting text at once; the tween then counts to the change over two seconds, and
  // the cast drops the fractions on the way.
  count(0);
  Play(Between(0, static_cast<float>(board.change), 2, count));
  SetText("Text_Best", Format("历史最高{0}", board.best));
  // The record flag is copied, since the handler runs after this method has returned.
  Find<AnimLifecycleEvent>("").OverEvent = [this, breaking = board.breaking] {
    SetShown("Text_Best/RankingNew", breaking);
  };
}

}  // namespace market
