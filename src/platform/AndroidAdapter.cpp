/*
 * Sends named calls to an Android object that is looked up at the first call and then kept,
 * turning exceptions from lookup and call into log entries.
 */
#include "platform/AndroidAdapter.h"

namespace market {

void AndroidAdapter::Init() {
  SDKBase::Init();
  OnMessage("QuitGameCallback", [this](const std::string&) { QuitGameCallback(); });
}

void AndroidAdapter::Trace(const std::string& method, const std::vector<AndroidArgument>&) const {
  Log::Info("CallAndroidFunc:{0}", method);
}

void AndroidAdapter::Call(const std::string& method, const std::vector<AndroidArgument>& arguments) {
  Trace(method, arguments);
  try {
    if (!_target) _target = FindTarget();
  } catch (const std::exception& error) {
    Log::Error("获取安卓对象失败：:{0}", error.what());
  }
  try {
    // After a failed lookup this adds a second entry, which names the method that was lost.
    if (!_target) throw std::runtime_error("there is nothing to call " + method + " on");
    _target->Call(method, arguments);
  } catch (const std::exception& error) {
    Log::Error("发送消息失败：{0}", error.what());
  }
}

}  // namespace market
