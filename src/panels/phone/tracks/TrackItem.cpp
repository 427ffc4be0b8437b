/*
 * Draws a row's level, price and description, and carries out its purchase. Offer, called from
 * SetItemData, leaves behind the price and the upgrade that Buy uses later, so InitItem must run
 * before a click can buy.
 */
#include "panels/phone/tracks/TrackItem.h"

#include "engine/motion/Animator.h"
#include "framework/events/Events.h"
#include "framework/util/Util.h"
#include "panels/phone/PhonePage.h"

namespace market {

void TrackItem::InitUI() { Bind("Button_Upgrade", &TrackItem::OnClickUpgradeButton); }

void TrackItem::InitItem(int id) {
  _id = id;
  SetItemData();
}

void TrackItem::Describe(const std::string& title, const Line& first, const Line& second) {
  const auto show = [this](std::string_view path, const Line& line) {
    SetShown(path, line.has_value());
    SetText(path, line.value_or(""));
  };
  SetText("Text_Title", title);
  show("Text_Desc1", first);
  show("Text_Desc2", second);
}

void TrackItem::ShowLevel(int level, bool max, float need) {
  _upNeed = need;
  SetText("Text_CurLevel", max ? "满" : Format("Lv:{0}", level));
  SetText("Button_Upgrade/Text_UpgradeNeedMoney", Util::FormatNumber(need, 1));
  SetShown("Button_Upgrade", !max);
  SetShown("Image_MaxLevel", max);
}

void TrackItem::Buy() {
  if (!PhonePage::Pay(_upNeed)) return;
  _upgradeEvent();
  // The level has to be raised before this, since the page's redraw reads the tracks afresh and
  // stores the next price.
  Invoke(UpdateEvent);
  Find<Animator>("").PlayState("Bought");
  Raise(Events::Event_UpdatePlayerData);
}

}  // namespace market
