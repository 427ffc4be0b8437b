/*
 * Plays phone and watch payments with one flow, driven by a Device record that holds the button,
 * the auto-pay feature and the scanner's path. The tap answers with the bill itself, so there is
 * no wrong answer to handle.
 */
#include "checkout/DevicePay.h"

#include "framework/audio/Sounds.h"
#include "model/shop/ShopData.h"

namespace market {

PhonePay::PhonePay() : DevicePay({"Button_Phone", AIFeature::AutoPay_Phone, {-407, -299}, {-188, 193}}) {}

WatchPay::WatchPay() : DevicePay({"Button_Watch", AIFeature::AutoPay_Watch, {-350, -291}, {-127, 193}}) {}

void DevicePay::InitUI() {
  BindSilent(_device.button, &DevicePay::OnClickDeviceButton);
  Hide();
}

void DevicePay::OnShow() {
  Find("Image_Scan").SetAnchoredPosition(_device.scannerStart);
  // PayAni hides the hint, so it has to be brought back for the next customer.
  Find(_device.button).Find("Hint").SetActive(true);
  ShowPaid(Find(_device.button), false);
}

void DevicePay::OnClickDeviceButton() {
  PlaySound(Sounds::kTapDevice);
  if (!TryAutoPay()) Answer(_totalPrice);
}

Tween DevicePay::PayAni() {
  Find(_device.button).Find("Hint").SetActive(false);
  return Sequence()
      .Append(MoveAnchoredTo(Find("Image_Scan"), _device.scannerEnd, 0.55f).Eased(Ease::OutCubic))
      .Call([this] { ShowPaid(Find(_device.button), true); })
      .Wait(0.15f);
}

}  // namespace market
