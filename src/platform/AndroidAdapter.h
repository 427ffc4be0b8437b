// What the adapters that talk to the Android side share. A call that fails is logged, and the game goes on.
#pragma once

#include "engine/device/AndroidBridge.h"
#include "platform/SDKBase.h"

namespace market {

class AndroidAdapter : public SDKBase {
 public:
  void Init() override;
  // The Android side runs its own exit dialog, and answers if the player confirms.
  void QuitGame() override { Call("OnGameExit", {"QuitGameCallback"}); }

 protected:
  // The class or object whose methods are called. Throws when it is absent, and is then asked again at the next call.
  virtual std::shared_ptr<AndroidObject> FindTarget() = 0;
  virtual void Trace(const std::string& method, const std::vector<AndroidArgument>& arguments) const;

  void Call(const std::string& method, const std::vector<AndroidArgument>& arguments = {});
  // Answers are messages addressed to this component's node.
  void OnMessage(const std::string& method, std::function<void(const std::string& text)> handler) {
    AndroidBridge::Listen(node().Name(), method, *this, std::move(handler));
  }

 private:
  std::shared_ptr<AndroidObject> _target;
};

// Hands the Android side's verdict on a rewarded video to a callback.
class RewardAdListener {
 public:
  explicit RewardAdListener(Answer callback) : _callback(std::move(callback)) {}

  void OnCallback(bool success) const { Invoke(_callback, success); }

 private:
  Answer _callback;
};

}  // namespace market
