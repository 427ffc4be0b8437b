/*
 * Puts the dealers into the shared allocation screen. Show passes the saved dealer list and the
 * unspent points to Begin, which gives each row a record; the row turns it into a preview and
 * draws that. Once the placing is confirmed, Apply books it into DealerManager, and GoToNextView
 * chooses the next screen by whether any goods were unlocked.
 */
#include "settlement/points/DealerUpgradeView.h"

#include "engine/ui/Image.h"
#include "model/config/JsonManager.h"
#include "model/goods/DealerManager.h"
#include "panels/phone/DealerSheet.h"

namespace market {

// ---- A row

void SettleDealerItem::InitUI() {
  AllocationRow::InitUI();
  Bind("Button_Info", [this] {
    Node& phone = node().GetAbove<Panel_GameSettle>()->Find("Phone");
    ViewOn<SettleDealerInfo>(phone).OnShowDealerInfo(*DealerManager::Instance().GetDealerData(Preview().Id));
  });
}

// Begin ties this to the reset signal, so it can run again on a row with points placed; it builds
// a new preview from the saved record, which drops them.
void SettleDealerItem::InitItem(const DealerData& data) {
  const DealerManager& dealers = DealerManager::Instance();
  const Dealer& dealer = Tables().Require<Dealer>(data.Id);
  Find<Image>("Image_DealerHead").SetSprite(dealers.LoadDealerHead(dealer.Relation_Id));
  SetText("Text_DealerName", dealer.Relation_Name);
  SetShown("Button_Info", data.Unlock);
  // The preview asks for the need of level after level as it climbs, so it gets the manager's
  // function and not a single number.
  InitRow({data.Id, data.Level, data.Exp, std::bind_front(&DealerManager::GetDealerNextNeed, &dealers)}, data.Unlock,
          dealer.Relation_Level, dealer.Relation_WarehouseValue);
}

void SettleDealerItem::ShowLevel(std::string_view levelText) {
  SetText("Text_DealerLv", levelText);
  // Compares with the saved level, so a reset hides the mark again.
  SetShown("Image_NewGoodUnlock", Preview().LevelledUp());
}

// ---- The phone

void SettleDealerInfo::OnShowDealerInfo(const DealerData& data) {
  ShowPhone(true);
  auto& sheet = InitView<DealerSheet>("Screen/DealerInfo");
  sheet.OnBack = [this] { ShowPhone(false); };
  sheet.Show(data, Tables().Require<Dealer>(data.Id));
}

void SettleDealerInfo::ShowPhone(bool shown) {
  SetActive(shown);
  SetShown("../Content", !shown);
}

// ---- The view

void DealerUpgradeView::Show() {
  const DealerManager& dealers = DealerManager::Instance();
  Begin<SettleDealerItem>(dealers.DealerDataList(), dealers.NoneUseExp());
}

void DealerUpgradeView::Apply(const UpgradeData& placed) {
  DealerManager::Instance().AddExp(placed.Id, placed.AddTotalExp);
  DealerManager::Instance().UseUpgradePoint(placed.UpgradePoint);
}

void DealerUpgradeView::GoToNextView() {
  // Taking the list also empties it, so goods announced now do not come up again at the next
  // settlement.
  auto opened = std::exchange(DealerManager::Instance().UnlockGoodsList, {});
  if (opened.empty()) return Settle().OpenGoodTypeUpgradeView();
  Settle().OpenUnlockGoodView(std::move(opened));
}

}  // namespace market
