/*
 * Shows the good that was just put on a shelf and, when the player continues, moves the tutorial
 * on. SetGood is called by whoever opens the panel, and leaves the card unfilled for an empty
 * cell.
 */
#include "panels/stock/cart/Panel_AddToGoodsShelf.h"

#include "model/customers/CustomerManager.h"
#include "model/shop/ShopData.h"
#include "panels/stock/GoodLook.h"
#include "panels/stock/StockPage.h"
#include "shopfloor/floor/Panel_Shop.h"
#include "shopfloor/hud/TaskView.h"
#include "tutorial/GuideIds.h"
#include "tutorial/GuideManager.h"

namespace market {

REGISTER_PANEL(Panel_AddToGoodsShelf);

void Panel_AddToGoodsShelf::InitUI() { Bind("Content/Button_Continue", &Panel_AddToGoodsShelf::OnClickContinueButton); }

void Panel_AddToGoodsShelf::SetGood(const GoodsShelfCellData& cell) {
  if (cell.IsEmpty()) return;
  GoodLook::ShowIconAndName(Find("Content/Image_Good"), *cell.Good());
  SetText("Content/Image_Good/Text_GoodDesc", cell.Good()->Des);
  GoodLook::ShowPrices(Find("Content"), cell, "Image_Profit/Text_Profit");
}

void Panel_AddToGoodsShelf::OnClickContinueButton() {
  Close();
  GuideManager& guides = Guides();
  // During the initial guide a customer who pays by card is created before the step that talks
  // about one is triggered.
  if (guides.IsInitialGuide) {
    CustomerManager::Instance().CreateGuideCustomer(CustomerPayType::CreditCard);
    guides.TriggerGuide(GuideIds::kCardCustomerTalk);
  }
  guides.TriggerGuide(GuideIds::kTask);
  // The current step is read back after the trigger, so the task view opens just when kTask is
  // really the one running.
  if (guides.CurrentGuidingId == GuideIds::kTask) ShopFloor().taskView->Show();
  guides.TriggerGuide(GuideIds::kReadyTalk);
}

}  // namespace market
