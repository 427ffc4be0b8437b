/*
 * Presents the good on a card and brings in the customer's first words before trading can start.
 * ShowTradingInfo fills the card, then runs one sequence: card, pause, speech box, greeting, start
 * button. The button leads to the panel's ShowTrading.
 */
#include "bargain/trade/StartTrading.h"

#include "bargain/Panel_SaltedFish.h"
#include "bargain/SaltFishManager.h"
#include "bargain/stage/TalkBox.h"
#include "framework/util/Util.h"
#include "model/config/JsonManager.h"

namespace market {

constexpr float kWalkInSeconds = 1;

void StartTrading::Init(Panel_SaltedFish& saltedFish) {
  _saltedFish = &saltedFish;
  Bind("Button_StartTrading", [this] { _saltedFish->ShowTrading(); });
}

void StartTrading::ShowTradingInfo(TalkBox& customerDialog) {
  FillCard();
  Node& start = Find("Button_StartTrading");
  // Clear and deaf to input until the last step, so trading cannot start before the greeting.
  start.SetOpacity(0);
  start.SetTakesInput(false);
  node().SetOpacity(0);
  SetActive(true);
  // Appear() runs while the sequence is being built, so the box is empty and clear from the start,
  // and only its fade waits for its turn.
  Animate(Sequence()
              .Append(FadeTo(node(), 1, kStageFade))
              .Wait(kWalkInSeconds)
              .Append(customerDialog.Appear())
              .Call([this] { _saltedFish->ShowCustomerTalk(Tables().RandomEnterWord().EnterWord); })
              .Wait(kStageFade)
              .Append(FadeTo(start, 1, kStageFade))
              .Then([&start] { start.SetTakesInput(true); }));
}

void StartTrading::FillCard() {
  const auto [good, basePrice, bill] = Bargaining().GetGood();
  ShowGoodOn(node(), good.Id, Bargaining().GetGoodPrefix());
  SetText("Text_GoodDesc", good.Des);
  SetText("Text_UnitPrice", bill ? Util::FormatNumber(bill->UnitPrice, 2) : "从未售出");
  SetText("Text_TotalPrice", bill ? Util::FormatNumber(bill->UnitPrice * bill->Count, 2) : "暂无记录");
  SetShown("Text_UnitPrice/Image_UnitPrice", bill);
  SetShown("Text_TotalPrice/Image_TotalPrice", bill);
}

}  // namespace market
