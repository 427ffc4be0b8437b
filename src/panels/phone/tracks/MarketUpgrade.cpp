/*
 * Fills each upgrade row from the manager that owns its track, and passes clicks on to Buy. Ids
 * follow the position of the rows on the page, so the warehouse row hides itself but keeps its
 * place: without it the cart, id 3, would be drawn in the wrong row. SetItemData runs again after
 * a purchase, so it must be repeatable.
 */
#include "panels/phone/tracks/MarketUpgrade.h"

#include "framework/events/Events.h"
#include "framework/util/Util.h"
#include "model/shop/ShopManager.h"
#include "model/stock/CartManager.h"
#include "tutorial/GuideManager.h"

namespace market {

namespace {

// The selling price that a profit makes: 0.15 is "115%".
std::string PricePercent(float profit) { return Util::Round((profit + 1) * 100, 2) + "%"; }

}  // namespace

void MarketUpgradeItem::SetItemData() {
  // The cart has taken the warehouse's place.
  if (Id() == kWarehouse) return SetActive(false);

  const ShopManager& shop = ShopManager::Instance();
  const auto& des = Tables().Require<SupermarketUpDes>(Id());
  const auto show = [&](const auto& track, auto upgrade, const Line& step) {
    Offer(track, upgrade);
    Describe(des.Des_Title, des.Des_1, step);
  };
  const auto showCount = [&](const TrackInfo<>& track, auto upgrade) { show(track, upgrade, Step(des.Des_2, track)); };

  switch (Id()) {
    case kProfit: {
      const TrackInfo<float> track = shop.GetProfitInfo();
      // A current profit of 0.15 and a next one of 0.2 fill the pattern with "115%" and "120%".
      return show(track, &ShopManager::UpgradeProfit,
                  Step(track.max, des.Des_2, PricePercent(track.current), PricePercent(track.next)));
    }
    case kCart: return showCount(CartManager::Instance().GetCartInfo(), &CartManager::UpgradeCart);
    case kShelves: return showCount(shop.GetGoodsShelfInfo(), &ShopManager::UpgradeGoodsShelf);
    case kReplenishment: return showCount(shop.GetReplenishmentInfo(), &ShopManager::UpgradeReplenishment);
    case kRefrigerated: return showCount(shop.GetRefrigerateInfo(), &ShopManager::UpgradeRefrigerate);
    case kFrozen: {
      // The tutorial offers the first cell, which is free, and makes nobody who already has it pay for a second.
      const TrackInfo<> track = shop.GetFreezingInfo();
      // Buying redraws the rows, so the first purchase brings this line back with a current of 1
      // and registers no target.
      Guides().RegisterGuide(GuideIds::kUpgradeFreezer, track.current == 0 ? this : nullptr, Find("Button_Upgrade"));
      return showCount(track, &ShopManager::UpgradeFreezing);
    }
    // Des_2 goes in as it stands, without Step, so this line stays on show at the top level too.
    case kCellCapacity: return show(shop.GetCapacityInfo(), &ShopManager::UpgradeCapacity, des.Des_2);
  }
}

void MarketUpgradeItem::OnClickUpgradeButton() {
  // Raised before the payment, so it goes out even when Buy fails.
  Raise(Events::HighLightClick);
  Buy();
}

}  // namespace market
