/*
 * Plays whole periods: prepares the shop, serves until the doors close, and settles. ShopPolicy
 * names the next purchase, order, placement or shelf, and the step namespaces turn the answer into
 * taps, while the models are read only to learn the state. Order, Place, Replenish and Serve
 * answer false when there is nothing to do, which drives the loops; Insist throws when a step that
 * was decided on does not work out. The checkstand may stay open between calls, so it is closed
 * before work on the floor.
 */
#include "play/Shopkeeper.h"

#include "model/customers/CustomerManager.h"
#include "model/flow/GameManager.h"
#include "model/player/StaminaManager.h"
#include "panels/phone/AIPage.h"
#include "play/Cashier.h"
#include "play/FloorSteps.h"
#include "play/PhoneSteps.h"
#include "play/SettlementSteps.h"
#include "play/StockSteps.h"
#include "play/TutorialPlayer.h"
#include "support/ShopPolicy.h"

namespace market {
namespace {

// Seconds that a person takes beyond the taps themselves.
constexpr double kGlance = 0.5, kPerCustomer = 2;
constexpr int kOrdersBeforeOpening = 2;

// Turns a step's false answer into an exception. The deed is put into words before the call, even
// when all went well.
void Insist(bool done, std::string_view deed) {
  if (!done) throw std::runtime_error(Format("could not {0}", deed));
}

bool Buy(Harness& game, const ShopPolicy::Offer& offer) {
  using enum ShopPolicy::Upgrade;
  using namespace PhoneSteps;
  switch (offer.upgrade) {
    case Profit: return BuyUpgrade(game, "Profit");
    case Cart: return BuyUpgrade(game, "Cart");
    case Shelf: return BuyUpgrade(game, "Shelves");
    case Replenishment: return BuyUpgrade(game, "Replenishment");
    case Refrigerate: return BuyUpgrade(game, "Refrigerated");
    case Freezing: return BuyUpgrade(game, "Frozen");
    case Capacity: return BuyUpgrade(game, "CellCapacity");
    case Cashier: return BuyStaff(game, "Cashier");
    case CashierSpeed: return BuyStaff(game, "CashierSpeed");
    case Clerk: return BuyStaff(game, "Clerk");
    case ClerkSpeed: return BuyStaff(game, "ClerkSpeed");
    case Feature: return BuyFeature(game, AIPage::FeatureName(offer.featureId));
  }
  // An upgrade without a case ends here, and BuyUpgrades then throws.
  return false;
}

// Walks to the unit that holds the cell; units take the shelves of their type in pairs. Answers the cell's path.
std::string WalkTo(Harness& game, const GoodsShelfCellData& cell) {
  static constexpr std::array kSigns{"货柜{0}", "保鲜{0}", "冷冻{0}"};
  const auto& shelves = ShopManager::Instance().Data().Shelves(cell.GoodsShelfType);
  // Counts on the ids of a type running on without gaps. The fourth shelf of type 2 has index 3: 3
  // / 2 + 1 = 2 makes the sign 保鲜2, and 3 % 2 + 1 = 2 makes it the second shelf of that unit.
  const int index = cell.GoodsShelfId - shelves.front()->GoodsShelfId;
  const std::string sign = Format(kSigns.at(cell.GoodsShelfType - 1), index / 2 + 1);
  Insist(FloorSteps::GoToUnit(game, shelves.at(index)->ZoneId, sign), "walk to " + sign);
  return FloorSteps::CellOnView(index % 2 + 1, cell.PositionId + 1);
}

bool HasStamina() { return StaminaManager::Instance().CurrentStamina() > 0; }

// What stands on the shop floor when nothing is open over it.
bool OnTheFloor() {
  for (const Seen& seen : Screen::All()) {
    const std::string_view panel = std::string_view(seen.path).substr(0, seen.path.find('/'));
    if (panel != "Panel_Main" && panel != "Panel_Shop" && panel != "System" && panel != "Panel_ClickEffect") {
      return false;
    }
  }
  return Screen::First("Panel_Main/BottomBar/Button_Phone") && !Screen::First("Panel_Main/BottomBar/Button_Close");
}

// The first way out that the open panels offer, in the order of the words: a button, not one inside another, whose
// name has the word.
std::optional<Seen> WayOut() {
  // The order is the ranking: a Close on one panel is taken before an Exit on another.
  static constexpr std::array kWords{"Close",    "Exit",    "Back",   "Cancle",   "Refuse", "IKnow", "OK",
                                     "Continue", "Confirm", "Verify", "LevelMax", "Mask",   "Get"};
  std::vector<Seen> buttons = Screen::All("*Button_*");
  std::erase_if(buttons, [](const Seen& seen) {
    return seen.path.starts_with("Panel_Shop/") || seen.path.find("/Button_") != seen.path.rfind("/Button_") ||
           !seen.Tappable();
  });
  for (const char* word : kWords) {
    for (const Seen& button : buttons) {
      // Searches from the last button name on, so a word in a panel's name does not count.
      if (button.path.find(word, button.path.rfind("/Button_")) != std::string::npos) return button;
    }
  }
  return std::nullopt;
}

}  // namespace

void Shopkeeper::Prepare() {
  BattleSteps::AnswerCall(_game);
  BuyUpgrades();
  // The count is tested first, so no third order is asked for. Each order is delivered and shelved
  // before the next is decided.
  for (int orders = 0; orders < kOrdersBeforeOpening && Order(); ++orders) {
    StockSteps::WaitForDeliveries(_game);
    FillShelves();
  }
  // Needed when no order was made and the loop body never ran.
  FillShelves();
  _game.TapWhenReady("Panel_Main/ShopState/Button_Open");
  _game.Wait(2 * kGlance);
}

void Shopkeeper::KeepShop() {
  while (GameManager::Instance().IsOpening()) {
    // Customers come before shelves. The loop itself waits only when neither needs anything, since
    // otherwise it would spin without game time passing.
    if (!Serve() && !Replenish()) _game.Wait(kGlance);
  }
  Serve();
  LeaveCheckstand();
  CollectRewards();
}

BattleSteps::Outcome Shopkeeper::Settle() {
  _game.TapWhenReady("Panel_Main/ShopState/Button_Settle");
  const BattleSteps::Outcome battle = BattleSteps::PassResult(_game);
  SettlementSteps::GetThrough(_game);
  return battle;
}

bool Shopkeeper::ReturnToFloor() {
  // One action a try and then a fresh look, as a tap can bring up another panel. The special cases
  // come before WayOut, which could otherwise tap Verify with points unspent.
  for (int tries = 0; tries < 100; ++tries) {
    if (OnTheFloor()) return true;
    if (_game.Sees("Panel_PK")) {
      BattleSteps::AnswerCall(_game);
    } else if (_game.Sees("Panel_GameSettle/Content/*UpgradeView/Image_Exp1")) {
      SettlementSteps::SpendPoints(_game);
    } else if (TutorialPlayer::CurrentStep() || _game.Sees("Panel_SwitchDate")) {
      TutorialPlayer::Act(_game);
    } else if (const auto exit = WayOut()) {
      _game.Tap(*exit);
      _game.Wait(kGlance);
    } else {
      _game.Wait(1);
    }
  }
  return false;
}

void Shopkeeper::FinishPeriod() {
  // With the doors already closed, KeepShop's loop ends at once and only what is left over is
  // done.
  if (GameManager::Instance().IsBeOpen()) Prepare();
  KeepShop();
  Settle();
}

void Shopkeeper::CollectRewards() {
  for (; TaskManager::Instance().GetCurrentTask().complete; _game.Wait(kGlance)) {
    _game.TapWhenReady("Panel_Shop/Image_Task/Button_Get");
  }
}

void Shopkeeper::BuyUpgrades() {
  // Rewards are collected before each question to the policy, so that it decides with them already
  // in hand.
  for (CollectRewards(); const auto offer = ShopPolicy::NextPurchase(); CollectRewards()) {
    Insist(Buy(_game, *offer), Format("buy upgrade {0} for {1}", static_cast<int>(offer->upgrade), offer->price));
  }
}

// Goes down the lists once, as with a shopping list in hand.
bool Shopkeeper::Order() {
  std::map<std::string, int> wanted;
  for (const auto& [good, boxes] : ShopPolicy::NextOrder()) wanted[good->Goods_Name] = boxes;
  if (wanted.empty()) return false;

  StockSteps::OpenRestock(_game);
  const auto tickOff = [&](const std::string& row) {
    // Extracting strikes the good off, so it is ordered once even if its row shows up under a
    // second tab. A row that is not wanted gives an empty handle.
    if (const auto line = wanted.extract(_game.TextOf(row + "/Text_GoodName"))) {
      for (int box = 0; box < line.mapped(); ++box) _game.Tap(row + "/Button_Add");
    }
    return wanted.empty();
  };
  // The message is built only on failure: on success the list is empty and has no first entry to
  // name.
  if (!StockSteps::VisitRows(_game, "Panel_Restock", tickOff)) Insist(false, "find " + wanted.begin()->first);
  Insist(StockSteps::PayOrder(_game), "pay the order");
  return true;
}

// Placing is tried again after each refill. The loop ends when the policy has neither left, so
// each success must change its answer.
void Shopkeeper::FillShelves() {
  while (Place() || Replenish()) continue;
}

bool Shopkeeper::Place() {
  const auto placement = ShopPolicy::NextPlacement();
  if (!placement) return false;
  const std::string cell = WalkTo(_game, *placement->cell);
  // PutOnCell needs an empty cell, so what stands there is taken off first; the cell is looked up
  // again afterwards, in its new state.
  if (!placement->cell->IsEmpty()) {
    _game.Tap(cell);
    _game.TapWhenReady("Panel_GoodInfo/Content/Button_Remove");
    _game.WaitForGone("Panel_GoodInfo");
  }
  const std::string& good = Tables().Require<Good>(placement->goodId).Goods_Name;
  Insist(StockSteps::PutOnCell(_game, _game.Look(cell), good), "put on " + good);
  _game.Wait(kGlance);
  return true;
}

// The button serves a whole unit, so the shelf beside the needy one is filled too.
bool Shopkeeper::Replenish() {
  const ShelfPtr shelf = HasStamina() ? ShopPolicy::NextShelfToReplenish() : nullptr;
  if (!shelf) return false;
  // Done only once there is a shelf to fill, so that a false answer leaves the checkstand as it
  // was.
  LeaveCheckstand();
  WalkTo(_game, *shelf->GoodsList.front());
  // One refill a pass, with stamina and need checked again before the next.
  for (; HasStamina() && ShopPolicy::ReplenishTarget(*shelf); _game.Wait(kGlance)) {
    Insist(FloorSteps::Replenish(_game, 1) == 1, "replenish " + FloorSteps::UnitOnView());
  }
  return true;
}

bool Shopkeeper::Serve() {
  if (CustomerManager::Instance().SettledList().empty()) return false;
  // Stays open afterwards, so the next call can go straight to the queue.
  if (!_game.Sees("Panel_Checkstand")) Cashier::OpenCheckstand(_game);
  while (Cashier::QueueLength(_game) > 0) {
    _game.Wait(kPerCustomer);
    Cashier::ServeCustomer(_game);
  }
  return true;
}

void Shopkeeper::LeaveCheckstand() {
  if (!_game.Sees("Panel_Checkstand")) return;
  Cashier::CloseCheckstand(_game);
  _game.Wait(kGlance);
}

}  // namespace market
