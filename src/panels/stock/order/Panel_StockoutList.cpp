/*
 * Builds two orders on each show from the unlocked goods that run short, lets the player switch
 * between them, and buys the one that _btnId selects. The rows are shared pointers, so a good in
 * both orders has a single SelectCount, and a choice made on one tab holds on the other. Both ways
 * of buying test the choice and the room before they take money, and goods are handed over only
 * once Pay() has succeeded.
 */
#include "panels/stock/order/Panel_StockoutList.h"

#include "engine/store/Prefs.h"
#include "framework/save/PrefKeys.h"
#include "framework/ui/widgets/ButtonSelect.h"
#include "model/goods/GoodManager.h"
#include "model/player/PlayerDataManager.h"
#include "panels/stock/StockPage.h"
#include "panels/stock/order/OrderItem.h"
#include "platform/RewardVideo.h"
#include "shopfloor/hud/Panel_Main.h"

namespace market {

REGISTER_PANEL(Panel_StockoutList);

namespace {

constexpr char kStockoutRows[] = "Content/LoopList_Goods";

}  // namespace

void Panel_StockoutList::InitUI() {
  Bind("Content/Button_Close", &Panel_StockoutList::Close);
  Bind("Content/Button_Number", [this] { SelectBtn(kNumberTab); });
  Bind("Content/Button_Box", [this] { SelectBtn(kBoxTab); });
  Bind("Content/Button_OneKeyRestock", &Panel_StockoutList::OnClickOneKeyRestockButton);
  Bind("Content/Button_RestockByAd", &Panel_StockoutList::OnClickRestockByAdButton);
  // Every saved value other than kNumberTab opens the box tab, so _btnId is one of the two ids the
  // buttons set.
  _btnId = Prefs::GetInt(PrefKeys::StockoutBtnIdKey) == kNumberTab ? kNumberTab : kBoxTab;
}

void Panel_StockoutList::OnShow() {
  UIDialog::OnShow();
  // The orders must be rebuilt first, because SelectBtn() draws from them at once.
  FilterGoods();
  SelectBtn(_btnId);
}

void Panel_StockoutList::OnHide(Action callback) {
  Prefs::SetInt(PrefKeys::StockoutBtnIdKey, _btnId);
  UIDialog::OnHide(std::move(callback));
}

void Panel_StockoutList::FilterGoods() {
  _numberList = _boxList = {};
  for (const Good* good : GoodManager::Instance().GetUnlockGoods()) {
    const auto row = std::make_shared<RestockGoodData>(*good);
    if (row->Shortfall() <= 0) continue;
    row->SelectCount = 1;
    _numberList.rows.push_back(row);
    // With 12 pieces to a box, a shortfall of 5 puts the good in the number order alone, and one
    // of 12 puts it in both.
    if (row->Shortfall() >= good->Goods_ChestNum) _boxList.rows.push_back(row);
  }
}

void Panel_StockoutList::SelectBtn(int id) {
  _btnId = id;
  Find<ButtonSelect>("Content/Button_Number").SetSelect(id == kNumberTab);
  Find<ButtonSelect>("Content/Button_Box").SetSelect(id == kBoxTab);

  const int count = static_cast<int>(CurrentList().rows.size());
  LoopList& list = Find<LoopList>(kStockoutRows);
  list.LocationTo(0);
  list.Fill<StockoutItem>(count, [this](StockoutItem& item, int index) {
    item.InitItem(index, CurrentList().rows[index]);
    item.OnClickItem = Guard(&Panel_StockoutList::UpdateTotalPrice);
  });
  list.Find("Image_None").SetActive(count == 0);
  UpdateTotalPrice();
}

void Panel_StockoutList::UpdateTotalPrice() { CurrentList().ShowTotals(Find("Content/Image_Total")); }

bool Panel_StockoutList::JudgeChoice() {
  if (CurrentList().BoxCount() > 0) return true;
  ShowTip("请至少选择一件商品");
  return false;
}

bool Panel_StockoutList::Pay() {
  if (PlayerDataManager::Instance().CostMoney(CurrentList().TotalPrice())) return true;
  RefuseForCoins();
  return false;
}

void Panel_StockoutList::OnClickOneKeyRestockButton() {
  // Pay() stands last because it takes the money: a refusal by an earlier test must cost nothing.
  if (!JudgeChoice() || !Order::JudgeDeliveries() || !CurrentList().JudgeCapacity() || !Pay()) return;
  CurrentList().AddToDelivery();
  Raise(Events::Event_UpdatePlayerData);
  Close();
  Hud().ShowSettleAnim();
  _numberList.Clear();
}

// No delivery is made, so those on their way are no obstacle.
void Panel_StockoutList::OnClickRestockByAdButton() {
  if (!JudgeChoice() || !CurrentList().JudgeCapacity()) return;
  // The balance is only tested here, so that nobody watches a video for an order they can't
  // afford. The money is taken after the video, when Pay() tests again.
  if (!PlayerDataManager::Instance().JudgeMoney(CurrentList().TotalPrice())) return RefuseForCoins();
  WatchVideo(*this, [this] {
    if (!Pay()) return;
    CurrentList().AddToCart();
    Close();
    Hud().ShowGoodDeliveryAnim();
    Raise(Events::Event_UpdatePlayerData);
    _numberList.Clear();
  });
}

}  // namespace market
