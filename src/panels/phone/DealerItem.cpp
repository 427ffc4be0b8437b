/*
 * Fills a row from the dealer's config entry and the player's data on that dealer, and hands both
 * to OnClickItem on a tap.
 */
#include "panels/phone/DealerItem.h"

#include "framework/events/Events.h"
#include "model/goods/DealerManager.h"
#include "panels/phone/DealerSheet.h"

namespace market {

void DealerItem::InitUI() { Bind("Button_Dealer", &DealerItem::OnClickDealerButton); }

void DealerItem::InitItem(const Dealer& dealer) {
  _dealer = &dealer;
  // Sharing ownership keeps the data alive for a later tap, until the row is filled again.
  _dealerData = DealerManager::Instance().GetDealerData(dealer.Relation_Id);
  DealerSheet::Introduce(node(), *_dealerData, dealer);
  SetShown("Image_Lock", !_dealerData->Unlock);
  SetText("Image_Lock/Text_Unlock",
          Format("好评等级<color=#6bffa9><size=40>{0}</size></color>解锁", dealer.Relation_Level));
}

void DealerItem::OnClickDealerButton() {
  if (_dealerData->Unlock) Invoke(OnClickItem, *_dealerData, *_dealer);
  Raise(Events::HighLightClick);
}

}  // namespace market
