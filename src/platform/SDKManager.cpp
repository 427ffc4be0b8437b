/*
 * Chooses one platform adapter at start-up and routes the game's requests to it. Init keeps the
 * platform type and the adapter's pointer, and the other methods test that pointer: when it is set
 * they hand the request over, callback included, and otherwise they answer from the device, the
 * log or a tip.
 */
#include "platform/SDKManager.h"

#include "engine/device/Device.h"
#include "engine/text/TextField.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Global.h"
#include "platform/Meta233SDK.h"

namespace market {

namespace {

// The adapter is a component of the manager's own node, taken from there if present. Test falls to
// the default and gives null, which selects the built-in answers below.
SDKBase* AdapterOn(Node& node, PlatType platType) {
  switch (platType) {
    case PlatType::DY: return &node.GetOrAdd<ByteSDK>();
    case PlatType::Vivo: return &node.GetOrAdd<VivoSDK>();
    case PlatType::Meta233: return &node.GetOrAdd<Meta233SDK>();
    case PlatType::WX: return &node.GetOrAdd<WXSDK>();
    case PlatType::KS: return &node.GetOrAdd<KSSDK>();
    case PlatType::IOS: return &node.GetOrAdd<IOSSDK>();
    default: return nullptr;
  }
}

}  // namespace

void SDKManager::Init() {
  _platType = ManagerRoot::Current().PlatType;
  _curSdk = AdapterOn(node(), _platType);
  // Pass drops the request while _curSdk is null, so the adapter has to be chosen first.
  Pass(&SDKBase::Init);
}

void SDKManager::Login(Answer success) {
  if (_curSdk) return _curSdk->Login(std::move(success));
  Invoke(success, true);
}

std::string SDKManager::GetVersion() const { return _curSdk ? _curSdk->GetVersion() : Device::Version(); }

void SDKManager::GetRankList() {
  if (_curSdk) return _curSdk->GetRankList();
  UI().ShowTip("测试环境无法显示排行榜");
}

void SDKManager::Vibrate() {
  // Checked before the adapter is asked, so the player's setting holds on real platforms too.
  if (!Global::Instance().m_Vibrate) return;
  if (_curSdk) return _curSdk->SetVibrate();
  Device::Vibrate();
}

void SDKManager::SetKeyboard(TextField& field, TextAnswer callback) {
  if (_curSdk) return _curSdk->SetKeyboard(field, std::move(callback));
  field.Changed.Connect(field, [callback](const std::string& text) { Invoke(callback, true, text); });
}

void SDKManager::SetClipboardData(const std::string& value, TextAnswer callback) {
  if (_curSdk) return _curSdk->SetClipboardData(value, std::move(callback));
  Device::SetClipboard(value);
  Invoke(callback, true, "");
}

void SDKManager::ShowToast(const std::string& message) {
  if (_curSdk) return _curSdk->ShowToast(message);
  Log::Info("Toast:{0}", message);
}

}  // namespace market
