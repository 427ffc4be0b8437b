// Paying by phone or by watch: one tap on the device brings the scanner to it.
#pragma once

#include "checkout/PayGame.h"

namespace market {

class DevicePay : public PayGame {
 public:
  void InitUI() override;

 protected:
  struct Device {
    const char* button;
    int autoPayFeature;
    Vec2 scannerStart, scannerEnd;
  };

  explicit DevicePay(const Device& device) : PayGame(device.autoPayFeature), _device(device) {}

 private:
  void OnShow() override;
  Tween PayAni() override;

  void OnClickDeviceButton();

  Device _device;
};

class PhonePay : public DevicePay {
 public:
  PhonePay();
};

class WatchPay : public DevicePay {
 public:
  WatchPay();
};

}  // namespace market
