/*
 * Fills in the statement of a finished period and reveals it in two stages. Show writes the
 * figures, carries the computed profit on to the bonus offer, and builds both reveals. The
 * customer lines play first; then comes the level-up view or the accounts, whose tween waits in
 * _accounts until ShowStatement takes it. OfferBonus must run before RevealAccounts, because it
 * sets the _bonus node that the reveal and Expand use. Both the continue button and a collected
 * bonus lead on to the dealers' view.
 */
#include "settlement/CheckView.h"

#include "engine/text/Text.h"
#include "framework/util/Util.h"
#include "model/config/JsonManager.h"
#include "model/customers/CustomerManager.h"
#include "model/goals/PKManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/shop/ShopManager.h"
#include "model/staff/StaffManager.h"
#include "model/stock/CartManager.h"
#include "platform/RewardVideo.h"
#include "settlement/LevelUpView.h"
#include "settlement/Reveal.h"

namespace market {

namespace {

// The width stays at 568; expanding adds 531 to the height, from 201 to 732, to make room for the
// level-up part.
constexpr Vec2 kBorderFolded{568, 201}, kBorderExpanded{568, 732};
constexpr char kInTheRed[] = "<color=#FF8226>{0}</color>";
constexpr char kLevelLine[] = "Image_CustomerInfo/Text_GoodReputationLevel";
constexpr char kExpandButton[] = "Image_CustomerInfo/Text_GoodReputationLevel/Button_OpenGoodReputationLevel";

std::string Yuan(double amount) { return Util::FormatNumber(amount, 2); }

}  // namespace

void CheckView::InitUI() {
  _levelUp = &InitView<LevelUpView>("Image_CustomerInfo/LevelUp");
  _border = &Find("Image_CustomerInfo/Image_CustomerBorder");
  Bind("Button_Continue", [this] { Settle().OpenDealerUpgradeView(); });
  Bind("Image_CustomerInfo/LevelUp/Button_IKnow", &CheckView::ShowStatement);
  Bind(kExpandButton, [this] { Expand(true); });
}

void CheckView::Show() {
  const PlayerData& player = Player();
  ShowDate();
  ShowCustomers();
  const double profit = ShowAccounts();
  ShowProfit(profit);
  OfferBonus(profit);
  Raise(Events::chapter_end, player.IncomeForACycle, player.Level - player.LevelBeforeCycle, profit);

  // Built now though it plays later: Reveal hides its nodes as soon as it is called, so the
  // account lines stay invisible while the customers are being counted.
  _accounts = RevealAccounts();
  Play(RevealCustomers().Then(Guard(player.UpgradeInCycle ? &CheckView::OpenLevelUp : &CheckView::ShowStatement)));
}

// ---- The figures

void CheckView::ShowCustomers() {
  const CustomerDataACycle& customers = CustomerManager::Instance().DataACycle();
  SetText("Image_CustomerInfo/Text_CustomerCount", Format("{0}人", customers.TotalCount));
  SetText("Image_CustomerInfo/Text_GoodReputation", Format("{0}人", customers.Buyed));
  SetText("Image_CustomerInfo/Text_NoneBuy", Format("{0}人", customers.Unpurchased));
  SetText(kLevelLine, Format(Player().UpgradeInCycle ? "{0}级-展开" : "{0}级", Player().Level));
}

// Wages, rent and electricity lower the profit, but are never taken from the player's money.
double CheckView::ShowAccounts() {
  // The profit starts as the income and loses each expense as its line is written. With an income
  // of 100 and expenses of 30, 10, 5, 2 and 0, the lines read +100 down to -0, and 53 is returned.
  const PlayerData& player = Player();
  const ShopManager& shop = ShopManager::Instance();
  const std::pair<const char*, double> expenses[] = {
      {"Text_Cost", player.ExpendForACycle},
      {"Text_Wage", StaffManager::Instance().GetStaffExpend()},
      {"Text_Rent", CartManager::Instance().GetCartRent() + shop.GetGoodsShelfRent()},
      {"Text_ElectricCharge", shop.GetElectricCharge()},
      {"Text_Upgrade", player.UpgradeCostForACycle},
  };

  const Node& lines = Find("Image_IncomeAndExpenses");
  double profit = player.IncomeForACycle;
  lines.Find<Text>("Text_Income").SetText("+" + Yuan(profit));
  for (const auto& [line, amount] : expenses) {
    lines.Find<Text>(line).SetText("-" + Yuan(amount));
    profit -= amount;
  }
  return profit;
}

void CheckView::ShowProfit(double profit) {
  const double money = Player().Money;
  SetText("Image_Total/Text_Profit", profit > 0 ? "+" + Yuan(profit) : Format(kInTheRed, "-" + Yuan(std::abs(profit))));
  SetText("Image_Total/Text_Balance", money > 0 ? Yuan(money) : Format(kInTheRed, money));
  // Just one stamp is chosen for a gain or a loss, and neither for exactly 0. Their parent node is
  // switched on later, by the accounts' reveal.
  SetShown("Image_Total/Stamp/Gain", profit > 0);
  SetShown("Image_Total/Stamp/Loss", profit < 0);
}

void CheckView::OfferBonus(double profit) {
  // Up to and including the configured level the player is offered a fixed sum, whatever the
  // profit. Above it the sum comes from the rival's entry, and the sign of the profit picks only
  // the button and the type reported. With a limit of 5, level 5 gets the fixed sum, while level 6
  // with a profit of -20 gets the loss button.
  const auto byRival = static_cast<float>(PKManager::Instance().GetPKInfo().pk->SettleLossMoney);
  if (Player().Level <= Tables().GetCommonInt("Settle_EarnMoneyLevel")) {
    Offer("Button_EarnMoney/Text_EarnMoney", Tables().GetCommonFloat("Settle_EarnMoneyCount"),
          RewardVideoType::settle_earnmoney);
  } else if (profit < 0) {
    Offer("Button_LossClear/Text_LossClear", byRival, RewardVideoType::settle_clearlosses);
  } else {
    Offer("Button_Rate5/Text_Rate5Get", byRival, RewardVideoType::settle_5rate);
  }
}

void CheckView::Offer(std::string_view label, float amount, RewardVideoType type) {
  SetText(label, Yuan(amount));
  // The label sits directly under its button, so the parent is the node to bind, to reveal and to
  // hide along with the statement.
  _bonus = Find(label).Parent();
  Bind(_bonus->Find<Button>(""), [=, this] {
    // The money is added in the callback given to WatchVideo, not on the tap. Amount and type are
    // captured by value because the callback can outlive this call. The coins belong to the panel,
    // so they can still show after this view has been hidden.
    WatchVideo(*this, [=, this] {
      PlayerDataManager::Instance().AddMoneyByActivity(amount);
      ByteReport::Event_Ad(type);
      Settle().OpenDealerUpgradeView();
      Settle().PlayCoinGet();
    });
  });
}

// ---- The reveal

Tween CheckView::RevealCustomers() {
  // The numbers are start times. Lines begin 0.3 seconds apart but take 0.5 to land, so neighbours
  // overlap, and the last one lands at 1.7. The group can be switched on at 0.3 without its counts
  // flashing up, since Reveal has already made them transparent.
  return Sequence()
      .Insert(0, Reveal(Find("Text_Title")))
      .CallAt(0.3f, [this] { SetShown("Image_CustomerInfo", true); })
      .Insert(0.6f, Reveal(Find("Image_CustomerInfo/Text_CustomerCount")))
      .Insert(0.9f, Reveal(Find("Image_CustomerInfo/Text_GoodReputation")))
      .Insert(1.2f, Reveal(Find("Image_CustomerInfo/Text_NoneBuy")));
}

Tween CheckView::RevealAccounts() {
  // The level line belongs to the customer group but waits for this stage, so that a level-up is
  // announced before the new level is printed. The last lines land at 3.2 seconds, and after that
  // the expand button appears if there was a level-up.
  return Sequence()
      .Insert(0, Reveal(Find(kLevelLine)))
      .Insert(0.3f, Reveal(Find("Image_IncomeAndExpenses/Text_Income")))
      .Insert(0.6f, Reveal(Find("Image_IncomeAndExpenses/Text_Cost")))
      .Insert(0.9f, Reveal(Find("Image_IncomeAndExpenses/Text_Wage")))
      .Insert(1.2f, Reveal(Find("Image_IncomeAndExpenses/Text_Rent")))
      .Insert(1.5f, Reveal(Find("Image_IncomeAndExpenses/Text_ElectricCharge")))
      .Insert(1.8f, Reveal(Find("Image_IncomeAndExpenses/Text_Upgrade")))
      .CallAt(1.8f, [this] { SetShown("Image_Total", true); })
      .Insert(2.1f, Reveal(Find("Image_Total/Text_Profit")))
      .Insert(2.4f, Reveal(Find("Image_Total/Text_Balance")))
      .CallAt(2.6f, [this] { SetShown("Image_Total/Stamp", true); })
      .Insert(2.7f, Reveal(Find("Button_Continue")))
      .Insert(2.7f, Reveal(*_bonus))
      .Then([this] { SetShown(kExpandButton, Player().UpgradeInCycle); });
}

void CheckView::OpenLevelUp() {
  // Here the border grows over half a second, while Expand sets its size at once.
  Play(ResizeTo(*_border, kBorderExpanded, 0.5f));
  _levelUp->Show();
}

void CheckView::Expand(bool levelUp) {
  // Swaps the two halves of the view: whatever shows with the level-up hides the statement and the
  // bonus, and the reverse. The level-up part is only switched on again, so reopening it does not
  // replay its animation.
  _levelUp->SetActive(levelUp);
  _border->SetSize(levelUp ? kBorderExpanded : kBorderFolded);
  for (const char* path : {kLevelLine, "Image_IncomeAndExpenses", "Image_Total", "Button_Continue"}) {
    SetShown(path, !levelUp);
  }
  _bonus->SetActive(!levelUp);
}

void CheckView::ShowStatement() {
  Expand(false);
  // The first call plays the accounts. Emptying _accounts makes later calls, after the player has
  // reopened the level-up part, merely fold it away.
  if (!_accounts) return;
  // Expand has just shown the total, so it is hidden again until the tween brings it back at 1.8
  // seconds.
  SetShown("Image_Total", false);
  Play(*std::exchange(_accounts, std::nullopt));
}

}  // namespace market
