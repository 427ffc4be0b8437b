/*
 * Directs the adapter's calls at the main activity's static instance, and adds permission requests
 * and a fuller trace.
 */
#include "platform/AndroidSDK.h"

namespace market {

void AndroidSDK::Init() {
  AndroidAdapter::Init();
  // Runs a copy, so a callback that makes a new request can replace the stored one while it runs.
  OnMessage("ReqPermissionCompete", [this](const std::string&) { Invoke(Action(_permissionCallback)); });
}

void AndroidSDK::ShowRewardVideoAd(Answer callback) {
  SDKBase::ShowRewardVideoAd(std::move(callback));
  Call("ShowVideoAd", {"RewardVideoSuccess", "RewardVideoFail"});
}

void AndroidSDK::RequestPermission(Action callback) {
  _permissionCallback = std::move(callback);
  Call("RequestPermission", {"ReqPermissionCompete"});
}

std::shared_ptr<AndroidObject> AndroidSDK::FindTarget() {
  return AndroidBridge::FindClass("com.morvex.sdk.MainActivity")->StaticField("instance");
}

void AndroidSDK::Trace(const std::string& method, const std::vector<AndroidArgument>& arguments) const {
  // A lone argument or a pair must hold strings: std::get throws otherwise, and Call() traces
  // outside its try blocks.
  const auto text = [&](int index) { return std::get<std::string>(arguments[index]); };
  if (arguments.empty()) AndroidAdapter::Trace(method, arguments);
  if (arguments.size() == 1) Log::Info("CallAndroidFunc:{0},val:{1}", method, text(0));
  if (arguments.size() == 2) Log::Info("CallAndroidFunc:{0},val1:{1},val2:{2}", method, text(0), text(1));
}

}  // namespace market
