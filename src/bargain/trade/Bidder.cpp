/*
 * Lets the player type a price on a keypad and hands it to the caller's callback. ShowBidder
 * stores the callback, empties the input and slides the pad up; the keys edit _input, and
 * UpdateDisplay redraws it. OK passes the price through JudgePrice before Close, while the close
 * button goes straight to Close with no price.
 */
#include "bargain/trade/Bidder.h"

#include "bargain/SaltFishManager.h"
#include "framework/util/Util.h"
#include "model/config/GoodRows.h"

namespace market {

namespace {

constexpr Vec2 kOutOfView{88, -1500};
constexpr float kOpenY = -250, kSlideSeconds = 0.55f;
constexpr size_t kWholeDigits = 6, kDecimals = 2;

}  // namespace

void Bidder::InitUI() {
  for (char digit = '0'; digit <= '9'; ++digit) Bind(std::string("Button_Key") + digit, [this, digit] { Type(digit); });
  Bind("Button_KeyDot", [this] { Type('.'); });
  Bind("Button_KeyDel", [this] {
    if (!_input.empty()) _input.pop_back();
    UpdateDisplay();
  });
  Bind("Button_BidderOK", [this] {
    const double price = Parse<double>(_input).value_or(0);
    if (JudgePrice(price)) Close(price);
  });
  Bind("Button_Close", [this] { Close(std::nullopt); });
}

void Bidder::ShowBidder(std::string_view customerName, double customerPrice, CloseCallback closed) {
  _closed = std::move(closed);
  _customerPrice = customerPrice;
  _input.clear();
  UpdateDisplay();

  const auto [good, basePrice, bill] = Bargaining().GetGood();
  SetText("Text_GoodName", Format("<color=#ff0000>{0}</color>{1}", Bargaining().GetGoodPrefix(), good.Goods_Name));
  SetText("Text_ForecastPrice", bill ? Util::Round(bill->UnitPrice, 2) : "???");
  SetShown("Image_Max", bill);
  SetText("Image_CustomerPrice/Text_CustomerPrice", Yuan(customerPrice));
  SetText("Image_CustomerPrice/Text_CustomerName", customerName);
  SetShown("Image_CustomerPrice/Image_NameTag", !customerName.empty());

  // A pad that is still sliding out is active and keeps its place instead of jumping to the start.
  if (!Active()) node().SetPosition(kOutOfView);
  SetActive(true);
  node().SetTakesInput(true);
  Animate(MoveYTo(node(), kOpenY, kSlideSeconds).Eased(Ease::OutCubic));
}

void Bidder::Type(char key) {
  const size_t point = _input.find('.');
  const bool hasPoint = point != std::string::npos;
  if (key == '.' && hasPoint) return ShowTip("只能输入一个小数点");
  // After a point at most two decimals fit: in "12.34" the size 5 minus the point's index 2 is 3,
  // so a further digit is dropped. Without a point six digits fit, and then only the point is
  // still taken.
  const bool full = hasPoint ? _input.size() - point > kDecimals : key != '.' && _input.size() >= kWholeDigits;
  if (!full) _input += key;
  UpdateDisplay();
}

void Bidder::UpdateDisplay() {
  // A leading 0 or point hides the OK button, so "0.5" cannot be offered.
  const bool isPrice = !_input.empty() && _input.front() != '.' && _input.front() != '0';
  SetText("Text_InputPrice", _input.empty() ? "0" : _input);
  SetShown("Button_BidderOK", isPrice);
  SetShown("Image_BidderNot", !isPrice);
}

bool Bidder::JudgePrice(double price) {
  if (price <= SaltFishManager::kLowestPrice) {
    ShowTip("出价必须高于" + Yuan(SaltFishManager::kLowestPrice));
    _shake.Finish();
    _shake = Play(Shake(Find("Text_ForecastPrice"), {10, 0}, 1));
    return false;
  }
  if (price == _customerPrice) ShowTip("出价不能与买家的报价相同");
  return price != _customerPrice;
}

void Bidder::Close(std::optional<double> price) {
  node().SetTakesInput(false);
  Animate(MoveYTo(node(), kOutOfView.y, kSlideSeconds).Eased(Ease::InCubic).Then([this] { SetActive(false); }));
  // Emptying _closed first lets the callback run once at most, and a callback that opens the pad
  // again keeps the new one.
  Invoke(std::exchange(_closed, {}), price);
}

}  // namespace market
