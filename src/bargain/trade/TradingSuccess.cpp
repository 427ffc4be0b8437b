/*
 * Shows the receipt of a sale and books it. ShowTradingSuccess fills in the figures, pays, and
 * then plays the opening animation, whose callback starts the count-up of the total. The count-up
 * only changes the text, since Pay has already booked record, points and money. The confirm button
 * hides the receipt and calls the caller's callback.
 */
#include "bargain/trade/TradingSuccess.h"

#include "bargain/SaltFishManager.h"
#include "engine/store/Prefs.h"
#include "framework/audio/Sounds.h"
#include "framework/scene/AnimLifecycleEvent.h"
#include "framework/util/Util.h"
#include "model/config/GoodRows.h"
#include "model/player/PlayerDataManager.h"

namespace market {

namespace {

constexpr char kTotalText[] = "Image_TotalPrice/Text_TotalPrice";
constexpr float kCountUpSeconds = 1.5f, kTotalSwell = 1.2f, kTotalSwellSeconds = 0.25f;

}  // namespace

void SaltFishRewardItem::InitItem(bool prop, int type, double count) {
  SetText("Text_Count", Util::FormatNumber(count, 2));
  // The type matters only for points; for money the icon stays as it is.
  if (prop) SetSprite("Image_Icon", Format("Bargain/Points{0}", type));
}

void TradingSuccess::InitUI() {
  Bind("Button_IKnow", [this] {
    // Hidden before the callback, so a callback that shows the receipt again is not undone.
    SetActive(false);
    _onIKnow();
  });
}

void TradingSuccess::ShowTradingSuccess(double price, int count, Action confirmed) {
  _onIKnow = std::move(confirmed);
  ShowSum(price, count);  // first, while the bill still holds the figures to beat
  Pay(price, count);
  Find<AnimLifecycleEvent>("").Play("Appear", [this, total = price * count] { CountUp(total); });
}

void TradingSuccess::ShowSum(double price, int count) {
  const auto [good, basePrice, bill] = Bargaining().GetGood();
  ShowGoodOn(node(), good.Id, Bargaining().GetGoodPrefix());
  SetText("Image_UnitPrice/Text_UnitPrice", Util::Round(price, 2));
  SetText("Image_TotalCount/Text_TotalCount", std::to_string(count));
  SetText(kTotalText, "0");
  // A count-up cut short may have left the text enlarged.
  Find(kTotalText).SetScale(1);
  // Only a strictly higher figure earns a badge, as does a sale without an earlier bill: at a best
  // price of 12, another 12 earns none.
  SetShown("Image_UnitPrice/Image_UnitPriceNew", !bill || price > bill->UnitPrice);
  SetShown("Image_TotalPrice/Image_TotalPriceNew", !bill || price * count > bill->Total);
}

void TradingSuccess::Pay(double price, int count) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Read once, so that the points paid and the points shown agree.
  const auto points = Bargaining().GetScPointReward();
  Bargaining().AddRecords(Bargaining().GetGood().good.Id, price, count);
  player.AddScPoint(static_cast<PropType>(points.type), points.count);
  player.AddMoneyByActivity(price * count);
  // Saving comes after all three bookings, so that the save holds the whole deal.
  GameSaveManager::Instance().SaveGames();
  Prefs::Flush();

  InitView<SaltFishRewardItem>("GetList/GetItem_1").InitItem(false, 0, price * count);
  InitView<SaltFishRewardItem>("GetList/GetItem_2").InitItem(true, points.type, points.count);
}

void TradingSuccess::CountUp(double total) {
  PlaySound(Sounds::kBargainCountUp);
  const auto show = [this, total](float share) { SetText(kTotalText, Util::Round(total * share, 2)); };
  Animate(Sequence()
              .Append(Between(0, 1, kCountUpSeconds, show))
              .Append(ScaleTo(Find(kTotalText), kTotalSwell, kTotalSwellSeconds))
              .Append(ScaleTo(Find(kTotalText), 1, kTotalSwellSeconds)));
}

}  // namespace market
