/*
 * Switches between the list of dealers and the sheet of one of them, with one of the two showing
 * at a time. InitUI sorts the dealers once, and Show fills the rows again on each opening, so
 * levels and locks are current. A tap on a row leads to the sheet, whose OnBack returns to the
 * list.
 */
#include "panels/phone/DealerPage.h"

#include <algorithm>

#include "framework/events/Events.h"
#include "model/config/JsonManager.h"
#include "panels/phone/DealerItem.h"
#include "panels/phone/DealerSheet.h"
#include "panels/phone/Panel_Phone.h"
#include "tutorial/GuideManager.h"

namespace market {

namespace {

constexpr int kGuidedRow = 1;  // the dealer whom the second period brings

}  // namespace

void DealerPage::InitUI() {
  for (const Dealer& dealer : Tables().Dealers()) _dealers.push_back(&dealer);
  // Being stable, the sort leaves dealers of the same level in the table's order.
  std::ranges::stable_sort(_dealers, {}, &Dealer::Relation_Level);

  _sheet = &InitView<DealerSheet>("DealerInfo");
  _sheet->OnBack = [this] {
    Raise(Events::HighLightClick);
    ShowList();
  };
  Guides().RegisterGuide({GuideIds::kDealerClose}, Find("Button_Close"));
  Guides().RegisterGuide({GuideIds::kDealerBack}, Find("DealerInfo/Image_GoodList/Button_Back1"));
}

void DealerPage::Show() {
  auto& rows = Find<SelectGroup>("Scroll_DealerList/Viewport/Content");
  rows.Fill<DealerItem>(std::ssize(_dealers), [this](int index, DealerItem& row) {
    row.InitItem(*_dealers[index]);
    row.OnClickItem = Guard(&DealerPage::OnClickDealerItem);
    // Rows count from 0, so this is the second dealer in unlocking order.
    if (index == kGuidedRow) Guides().RegisterGuide({GuideIds::kDealerRow}, row);
  });
  ShowList();
}

void DealerPage::ShowList() {
  SetShown("Scroll_DealerList", true);
  _sheet->SetActive(false);
}

void DealerPage::OnClickDealerItem(const DealerData& data, const Dealer& dealer) {
  SetShown("Scroll_DealerList", false);
  _sheet->Show(data, dealer);
}

void DealerPage::OnClickCloseButton() {
  Raise(Events::HighLightClick);
  // The guide to the next app starts only when the page has shrunk away and the icons are in view.
  Phone().CloseAppView([] { Guides().TriggerGuide(GuideIds::kUpgradeApp); });
}

}  // namespace market
