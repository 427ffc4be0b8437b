/*
 * Plays the guided steps by reacting to what is on screen. FollowUntil calls Act until its
 * condition holds or its moves run out; Act makes one move, chosen by the parts of the guide that
 * show, and pauses. RunFirstDay serves customers and settles without consulting the guide. No
 * progress is stored here: the next move follows from the screen alone.
 */
#include "play/TutorialPlayer.h"

#include <regex>

#include "engine/core/Strings.h"
#include "play/Cashier.h"
#include "play/SettlementSteps.h"

namespace market::TutorialPlayer {
namespace {

constexpr double kThinkingTime = 0.35;
constexpr double kLongestDay = 300;
constexpr char kOpenHand[] = "Panel_Main/*/Button_Open/GuideFinger";
constexpr char kSettleButton[] = "Panel_Main/*/Button_Settle";
// Smallest first; the place in the list is the number of the button, so 100 cents is Button_Pos4.
constexpr int kTillCents[] = {1, 5, 10, 50, 100, 500, 1000, 2000, 5000, 10000};

std::optional<Seen> Part(std::string_view path) { return Screen::First(Format("Guide/GuideCanvas/Show/*/{0}", path)); }

bool TapIfReady(Harness& game, std::string_view path) {
  if (!game.CanTap(path)) return false;
  game.Tap(path);
  return true;
}

// The first number in the words beside the hole.
std::string AmountInHint() {
  const auto hint = Part("Hint/Text_Hint");
  const std::string words = hint ? hint->Text().value_or("") : "";
  std::smatch number;
  // Words with 12.50 and then 20 give 12.50; no hint, or one without a number, gives an empty
  // text.
  return std::regex_search(words, number, std::regex(R"(\d+(\.\d+)?)")) ? number.str() : "";
}

// Both begin by taking back whatever a stray tap has entered.
void KeyInBill(Harness& game) {
  for (int i = 0; i < 12; ++i) TapIfReady(game, "*/PosMachine/Button_PosDel");
  for (const char key : AmountInHint()) {
    game.Tap("*/PosMachine/Button_Pos" + (key == '.' ? "Dot" : std::string(1, key)));
  }
  TapIfReady(game, "*/PosMachine/Button_PosOK");
}

void CountOutChange(Harness& game) {
  for (int i = 0; i < 12; ++i) TapIfReady(game, "*/CashPay/Image_Bg/Button_Revocation");
  // Rounded, since a decimal amount times 100 may fall just short of the whole number.
  long cents = std::lround(Parse<double>(AmountInHint()).value_or(0) * 100);
  for (int key = std::size(kTillCents) - 1; key >= 0; --key) {
    // Largest first: 3765 cents take one each of 2000, 1000 and 500, two of 100, and one each of
    // 50, 10 and 5. With a 1 in the list every amount comes out even.
    for (; cents >= kTillCents[key]; cents -= kTillCents[key])
      game.Tap(Format("*/CashPay/Image_Bg/Button_Pos{0}", key));
  }
  TapIfReady(game, "*/CashPay/Image_Bg/Button_OK");
}

void FollowStep(Harness& game) {
  // The order matters: the hand is followed only when there is nothing to confirm, read, key in or
  // count out.
  if (const auto ok = Part("Button_OK")) return game.Tap(*ok);
  if (const auto talk = Part("Image_TalkBg")) return game.TapAt(talk->rect.Center());
  if (game.CanTap("*/PosMachine/Button_PosOK") || game.CanTap("*/PosMachine/Button_Pos6")) return KeyInBill(game);
  if (game.CanTap("*/CashPay/Image_Bg/Button_Pos4")) return CountOutChange(game);
  if (const auto hand = Part("Hand")) game.TapAt(hand->node->CanvasPosition());
}

}  // namespace

std::optional<Seen> CurrentStep() { return Screen::First("Guide/GuideCanvas/Show/*"); }

void Act(Harness& game) {
  if (CurrentStep()) {
    FollowStep(game);
  } else if (!TapIfReady(game, "Panel_AddToGoodsShelf/*Button_Continue")) {
    // The card between two periods goes on at a tap anywhere.
    if (game.Sees("Panel_SwitchDate")) game.TapAt({});
    if (game.Sees(kOpenHand)) TapIfReady(game, "Panel_Main/*/Button_Open");
  }
  // Waits even when nothing was tapped, so that the game moves on before the next look.
  game.Wait(kThinkingTime);
}

void RunFirstDay(Harness& game) {
  Cashier::OpenCheckstand(game);
  const auto queueing = [&] { return Cashier::QueueLength(game) > 0; };
  // Counts passes of the loop; the time spent serving customers comes on top.
  for (double waited = 0; !game.Sees(kSettleButton) && waited < kLongestDay; ++waited) {
    if (queueing()) Cashier::ServeCustomer(game);
    game.Wait(1);
  }
  game.TapWhenReady(kSettleButton);
  SettlementSteps::GetThrough(game);
}

bool FollowUntil(Harness& game, const std::function<bool()>& done, double limit) {
  // The limit is turned into moves: 10 seconds at 0.35 make 28. The condition is asked once more
  // after the last of them.
  for (int moves = static_cast<int>(limit / kThinkingTime); !done(); --moves) {
    if (moves <= 0) return false;
    Act(game);
  }
  return true;
}

}  // namespace market::TutorialPlayer
