/*
 * Lets the player choose boxes of the open goods and pay for them as one delivery. Each showing
 * builds a fresh order and gives its goods to the tabs, whose selection calls ShowSelectedGoods to
 * fill the list. _listOfSort holds the same row objects as _order, so a step on a visible row
 * changes the order directly, and UpdateTotalPrice then brings totals, tabs and rows in line. Rows
 * on other tabs keep their counts and are paid for too.
 */
#include "panels/stock/order/Panel_Restock.h"

#include "framework/ui/widgets/ButtonSelect.h"
#include "framework/util/EnumService.h"
#include "model/config/GoodType.h"
#include "model/config/JsonManager.h"
#include "model/goods/GoodManager.h"
#include "model/player/PlayerDataManager.h"
#include "panels/stock/GoodLook.h"
#include "panels/stock/order/OrderItem.h"
#include "panels/stock/order/Panel_StockoutList.h"
#include "shopfloor/hud/Panel_Main.h"
#include "tutorial/GuideIds.h"
#include "tutorial/GuideManager.h"

namespace market {

REGISTER_PANEL(Panel_Restock);

namespace {

constexpr char kRows[] = "Content/ScrollView";
constexpr char kTotals[] = "Content/Image_Total";
constexpr char kPayButton[] = "Content/Image_Total/Button_SettleAccounts";
constexpr char kOneKeyButton[] = "Content/Image_Total/Button_OneKeyRestock";

}  // namespace

void Panel_Restock::InitUI() {
  _browser = &InitView<CategoryBrowser>("Content");
  _browser->Init(CategoryBrowser::Keep::Nothing, Guard(&Panel_Restock::ShowSelectedGoods));
  Bind(kOneKeyButton, &Panel_Restock::OnClickOneKeyRestockButton);
  Button& pay = Bind(kPayButton, &Panel_Restock::OnClickSettleAccountsButton);
  // The pay button belongs to the panel and is registered once here, while the frozen tab is
  // registered after the tabs have been given their goods.
  Guides().RegisterGuide({GuideIds::kPayOrder, GuideIds::kFrozenPayOrder}, pay);
}

void Panel_Restock::OnShow() {
  StockPage::OnShow();
  InitRestockDataList();
  Guides().TriggerGuide(GuideIds::kRestockTalk);
  OfferOneKeyRestock(PlayerDataManager::Instance().Data().Level >= Tables().GetCommonInt("PurchaseGoodsVide"));
}

// The model's list of unlocked goods grows only between periods, but a good can be ordered as soon as it opens.
void Panel_Restock::InitRestockDataList() {
  // Boxes chosen at an earlier showing are dropped here, unpaid.
  _order = {};
  for (const Good& good : Tables().GoodsList()) {
    if (!GoodManager::IsOpen(good)) continue;
    const RestockGoodPtr row = _order.rows.emplace_back(std::make_shared<RestockGoodData>(good));
    row->IsNewUnlock = GoodManager::Instance().JudgeNewGood(good.Id);
  }
  // The rows have to be complete by now, since the tab entries and the list are both made from
  // them.
  _browser->SetGoods(TabEntries());
  UpdateTotalPrice();
  // There is no such tab while no frozen good is open, so the pointer can be null.
  if (Node* frozen = _browser->TabOf(static_cast<int>(GoodType1::Clod))) {
    Guides().RegisterGuide({GuideIds::kFrozenCategory}, frozen);
  }
}

std::vector<CategoryBrowser::Entry> Panel_Restock::TabEntries() const {
  std::vector<CategoryBrowser::Entry> entries;
  for (const RestockGoodPtr& row : _order.rows) entries.push_back({row->good, row->SelectCount, row->IsNewUnlock});
  return entries;
}

void Panel_Restock::ShowSelectedGoods() {
  _listOfSort = _order.rows;
  // Removes pointers from the copy alone; the order keeps the row.
  std::erase_if(_listOfSort, [this](const RestockGoodPtr& row) { return !_browser->Shows(row->Good()); });
  Find<LoopList>(kRows).LocationTo(0);
  Find<LoopList>(kRows).Fill<RestockItem>(static_cast<int>(_listOfSort.size()), [this](RestockItem& item, int index) {
    item.InitItem(index, _listOfSort[index]);
    // Every step reports here, so the totals follow the count without the row knowing about the
    // order.
    item.OnClickItem = Guard(&Panel_Restock::UpdateTotalPrice);
  });

  SetShown("Content/Image_PutOn", !_listOfSort.empty());
  SetShown("Content/Image_PutOnPos", !_listOfSort.empty());
  // Both labels are described by the first row, which an empty list does not have.
  if (_listOfSort.empty()) return;
  const Good& good = _listOfSort.front()->Good();
  const std::string_view kind = EnumService::GetDescription(static_cast<GoodType2>(good.Goods_Type2));
  SetText("Content/Image_PutOn/Text_PutOn",
          Format("<color=#ff7011>{0}</color>在{1}上货", kind, GoodLook::ZoneName(good)));
  SetText("Content/Image_PutOnPos/Text_PutOnPos", GoodLook::ZoneName(good));
}

void Panel_Restock::UpdateTotalPrice() {
  _order.ShowTotals(Find(kTotals));
  Find<ButtonSelect>(kPayButton).SetSelect(_order.BoxCount() > 0);
  // The entries are rebuilt from the rows, because they carry copies of the counts.
  _browser->SetMarks(TabEntries());
  Find<LoopList>(kRows).Refresh();
}

void Panel_Restock::OfferOneKeyRestock(bool offered) {
  SetShown(kOneKeyButton, offered);
  Node& totals = Find(kTotals);
  // The truck picture and the one-key button replace each other, and the two totals shift by 92 to
  // suit whichever is shown.
  totals.Find("Image_Truck").SetActive(!offered);
  for (const char* text : {"Text_TotalBox", "Text_TotalPrice"}) totals.Find(text).SetX(offered ? -108 : -200);
}

void Panel_Restock::OnClickOneKeyRestockButton() {
  // This page is closed from the callback that receives the new panel, not before ShowPanel is
  // called.
  UI().ShowPanel<Panel_StockoutList>([](Panel_StockoutList&) { Hud().CloseCurPanel(); });
}

void Panel_Restock::OnClickSettleAccountsButton() {
  // Both checks come before Pay, so no coins are spent on an empty order or on one that no
  // delivery slot can take.
  if (_order.BoxCount() <= 0 || !Order::JudgeDeliveries()) return;
  if (Pay()) {
    // Has to precede Clear, since the delivery's goods, box count and time are all read from the
    // selection.
    _order.AddToDelivery();
    Raise(Events::Event_UpdatePlayerData);
    Hud().CloseCurPanel();
    Hud().ShowSettleAnim();
    _order.Clear();
    UpdateTotalPrice();
  }
  // Raised after a failed payment too, but not after the early return above.
  Raise(Events::HighLightClick);
}

// The tutorial's frozen order must go through whatever the cart holds, and no dialog may open beneath its overlay.
bool Panel_Restock::Pay() {
  const bool guided = Guides().CurrentGuidingId == GuideIds::kFrozenPayOrder;
  // A guided order skips the capacity check and with it the expansion panel.
  if (!guided && !_order.JudgeCapacity()) return false;
  // Payment is the last condition, because it takes the coins as it answers.
  if (PlayerDataManager::Instance().CostMoney(_order.TotalPrice())) return true;
  // A guided player gets the tip alone, without the lucky cat panel.
  RefuseForCoins(!guided);
  return false;
}

}  // namespace market
