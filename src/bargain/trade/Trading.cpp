/*
 * Runs the haggling as a chain of callbacks between customer and player. ShowTradingInfo resets
 * the counter-offers and opens with the customer's offer; SayAndPass ends a customer line by
 * starting the player's turn. The player accepts, gives up or types a counter-offer, which Answer
 * either agrees to or meets with a new offer or a refusal. Both ways to a deal meet in Agree,
 * which stores the price for the quantity pick and the receipt.
 */
#include "bargain/trade/Trading.h"

#include "bargain/Panel_SaltedFish.h"
#include "bargain/SaltFishManager.h"
#include "bargain/stage/SaltFishEmoji.h"
#include "bargain/trade/Bidder.h"
#include "bargain/trade/GoodShadow.h"
#include "bargain/trade/SaltFishGetBuyCount.h"
#include "bargain/trade/TradingSuccess.h"
#include "framework/audio/Sounds.h"
#include "framework/save/PlayerPrefsEx.h"
#include "framework/scene/AnimLifecycleEvent.h"
#include "framework/util/Util.h"
#include "model/config/JsonManager.h"
#include "model/goods/GoodManager.h"
#include "platform/RewardVideo.h"

namespace market {

namespace {

// These are paths below the view's node. kAdReset lies inside kGivePrice and so disappears with
// it, which is why Agree need not hide it.
constexpr char kGivePrice[] = "Button_GivePrice", kAdReset[] = "Button_GivePrice/Button_AdReset";
constexpr char kChange[] = "Button_Change", kFail[] = "Button_Fail", kOK[] = "Button_OK";
constexpr char kHint[] = "Guide_GivePrice", kLabel[] = "Image_GoodLable", kMoney[] = "Image_Money";

}  // namespace

void Trading::Init(Panel_SaltedFish& saltedFish) {
  _saltedFish = &saltedFish;
  _defaultCount = Tables().GetCommonInt("SaltFish_PlayerPriceCount");
  _bidder = &InitView<Bidder>("Image_Bidder");
  _pick = &InitView<SaltFishGetBuyCount>("Image_GetBuyCount");
  _result = &InitView<TradingSuccess>("Image_TradingComplete");
  _handshake = &Find<AnimLifecycleEvent>("DealFinger");
  BindSilent(kGivePrice, &Trading::OnClickGivePriceButton);
  BindSilent(kChange, &Trading::OnClickChangeButton);
  BindSilent(kFail, &Trading::OnClickFailButton);
  Bind(kAdReset, &Trading::OnClickAdResetButton);
  Bind(kOK, &Trading::OnClickOKButton);
}

void Trading::ShowTradingInfo() {
  _currentCount = _defaultCount;
  node().SetOpacity(1);
  SetActive(true);
  UpdateButtonState();
  // The buttons stay grey until the customer's opening line has been said and StartPlayerTurn
  // allows them.
  AllowMoves(false);
  SetShown(kMoney, false);
  SetText("Button_Change/Text_ChangePrice", "???");
  FillLabel();
  _saltedFish->ShowBout(Bout::Customer, [this] { OpenHaggling(); });
}

void Trading::Abandon() {
  // The pick goes first: one already stopped reports its count here, which opens and pays the
  // receipt that the next line then hides.
  _pick->Abandon();
  _result->SetActive(false);
  _bidder->SetActive(false);
  _handshake->SetActive(false);
  SetActive(false);
}

// ---- Looks

void Trading::FillLabel() {
  const auto [good, basePrice, bill] = Bargaining().GetGood();
  InitView<GoodShadow>("Good").SetIcon(GoodManager::Instance().LoadIcon(good.Id));
  SetText("Image_GoodLable/Text_GoodState", Bargaining().GetGoodPrefix());
  SetText("Image_GoodLable/Text_GoodName", good.Goods_Name);
  SetText("Image_GoodLable/Text_MinPrice", "保底价 " + Yuan(basePrice));
  SetText("Image_GoodLable/Text_MaxPrice", bill ? "最高成交 " + Yuan(bill->UnitPrice) : "暂无成交记录");
  SetShown(kLabel, true);
}

void Trading::UpdateButtonState() {
  SetShown(kGivePrice, true);
  SetShown(kOK, false);
  // With no counter-offers left, giving up replaces accepting the customer's price.
  SetShown(kFail, _currentCount == 0);
  SetShown(kChange, _currentCount > 0);
  UpdateGivePriceCount();
}

void Trading::UpdateGivePriceCount() {
  const bool spent = _currentCount == 0;
  SetShown("Button_GivePrice/Image_GivePriceCount", !spent);
  SetShown("Button_GivePrice/Text_GivePriceCount", !spent);
  // With one of three left the text reads "1/3" plus the last-chance note.
  SetText("Button_GivePrice/Text_GivePriceCount",
          Format(_currentCount == 1 ? "{0}/{1} 最后一次" : "{0}/{1}", _currentCount, _defaultCount));
  SetShown(kAdReset, spent);
  SetText("Button_GivePrice/Button_AdReset/Text_AdTotalCount", Format("<color=red>0</color>/{0}", _defaultCount));
}

void Trading::AllowMoves(bool allowed) {
  for (const char* path : {kGivePrice, kAdReset, kChange, kFail}) Find<Button>(path).SetInteractable(allowed);
  // The hint counts as wanted until the first press of the price button stores false.
  SetShown(kHint, allowed && PlayerPrefsEx::GetBool(PrefKeys::SaltFishFirstGivePrice, true));
}

// ---- The customer's turn

void Trading::OpenHaggling() {
  // MakeOffer runs first, as an argument, so the price and the money are on show before the emoji,
  // while the spoken line waits in the callback.
  _saltedFish->Emoji().ShowFirstEmoji(SayAndPass(MakeOffer(Tables().RandomFirstWord().FirstWord)));
}

std::string Trading::MakeOffer(std::string_view line) {
  const auto offer = Bargaining().GetCustomerUnitPrice();
  // Kept for the bidder, which refuses an equal counter-offer, and for accepting.
  _customerPrice = offer.price;
  SetSprite(kMoney, Format("Bargain/Offer{0}", offer.cashIndex));
  // The money drops onto the table whenever it appears.
  SetShown(kMoney, false);
  SetShown(kMoney, true);
  SetText("Button_Change/Text_ChangePrice", Yuan(_customerPrice));
  return Format(line, Util::Round(_customerPrice, 2));
}

Action Trading::SayAndPass(std::string line) {
  return [this, line = std::move(line)] { _saltedFish->ShowCustomerTalk(line, [this] { StartPlayerTurn(); }); };
}

void Trading::JudgeCustomerIsBuy(double price) {
  _saltedFish->ShowMyTalk(Format(Tables().RandomPlayerWord().PlayerWord, Util::Round(price, 2)), [this, price] {
    _saltedFish->ShowMood(Mood::Pondering);
    _saltedFish->ShowBout(Bout::Customer, [this, price] { Answer(price); });
  });
}

void Trading::Answer(double price) {
  if (Bargaining().JudgeTrading(price)) {
    _saltedFish->ShowMood(Mood::Happy);
    return _saltedFish->ShowCustomerTalk(Tables().RandomCustomerAgreeWord().AgreeWord, [this, price] { Agree(price); });
  }
  _saltedFish->ShowMood(Mood::Upset);
  // The count was lowered before the customer answered. Starting from 3, the first two refusals
  // bring a new offer; the third finds 0, brings none and leaves _customerPrice unchanged.
  if (_currentCount > 0) {
    _saltedFish->Emoji().ShowDickerEmoji(SayAndPass(MakeOffer(Tables().RandomCustomerRebutWord().RebutWord)));
  } else {
    _saltedFish->Emoji().ShowFailEmoji(SayAndPass(Tables().RandomCustomerFailWord().FailWord));
  }
}

// ---- The player's turn

void Trading::StartPlayerTurn() {
  UpdateButtonState();
  _saltedFish->ShowBout(Bout::Player, [this] { AllowMoves(true); });
}

void Trading::OnClickGivePriceButton() {
  if (_currentCount <= 0) return ShowTip("还价次数已用完");
  PlaySound(Sounds::kBargainOffer);
  PlayerPrefsEx::SetBool(PrefKeys::SaltFishFirstGivePrice, false);
  AllowMoves(false);
  SetShown(kLabel, false);
  _saltedFish->HideCustomerTalk();
  _saltedFish->HideMyTalk();
  _saltedFish->Emoji().HideEmoji();
  _saltedFish->ShowMood(Mood::Calm);
  _bidder->ShowBidder(_saltedFish->CustomerName(), _customerPrice, [this](std::optional<double> price) {
    SetShown(kLabel, true);
    // Cancelling costs no counter-offer, and the turn stays with the player.
    if (!price) return AllowMoves(true);
    --_currentCount;
    // UpdateButtonState would already swap accepting for giving up here; that waits until the
    // customer has answered.
    UpdateGivePriceCount();  // the offer is spent as soon as it is made
    JudgeCustomerIsBuy(*price);
  });
}

void Trading::OnClickChangeButton() {
  PlaySound(Sounds::kBargainAccept);
  AllowMoves(false);
  SetShown(kChange, false);
  _saltedFish->HideMyTalk();
  _saltedFish->Emoji().HideEmoji();
  _saltedFish->ShowMood(Mood::Happy);
  _handshake->Play("Deal", [this] {
    _saltedFish->ShowCustomerTalk(Tables().RandomCustomerAgreeWord().AgreeWord);
    // Unlike in Answer, the deal does not wait for the customer's line to end.
    Agree(_customerPrice);
  });
}

void Trading::OnClickAdResetButton() {
  WatchVideo(*this, [this] {
    // A full count also brings the accept button back, with the customer's last offer still
    // standing.
    _currentCount = _defaultCount;
    UpdateButtonState();
  });
}

void Trading::OnClickFailButton() {
  PlaySound(Sounds::kBargainGiveUp);
  _saltedFish->HideDialog();
  // The customer leaves only after the view has faded, whereas after a sale the leaving is started
  // before the fade.
  FadeOut([this] { _saltedFish->CustomerLeave(false); });
}

// ---- Closing

void Trading::Agree(double price) {
  _tradingPrice = price;
  for (const char* path : {kGivePrice, kChange, kFail}) SetShown(path, false);
  SetShown(kOK, true);
  SetText("Button_OK/Text_OK", Format("{0}件", Bargaining().GetBuyCount(price)));
}

void Trading::OnClickOKButton() {
  // Hidden at once so that a second press cannot start another pick.
  SetShown(kOK, false);
  SetShown(kLabel, false);
  _saltedFish->HideCustomerTalk();
  _saltedFish->HideMyTalk();
  _pick->ShowGetBuyCount(Bargaining().RandomMaxCount(Bargaining().GetBuyCount(_tradingPrice)), [this](int count) {
    _result->ShowTradingSuccess(_tradingPrice, count, [this] {
      _saltedFish->ShowCustomerTalk(Tables().RandomCustomerSuccessWord().SuccessWord);
      _saltedFish->CustomerLeave(true);
      FadeOut();
    });
  });
}

void Trading::FadeOut(Action gone) {
  // Keeps the buttons from being pressed during the fade.
  SetRaycaster(false);
  Animate(FadeTo(node(), 0, kStageFade).Then(std::move(gone)));
}

}  // namespace market
