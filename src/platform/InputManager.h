// Turns the back key into the platform's quit flow, and other keys into events.
#pragma once

#include "engine/ui/Input.h"
#include "framework/core/MonoManager.h"
#include "framework/events/EventManager.h"
#include "platform/SDKManager.h"

namespace market {

class InputManager : public SingletonMono<InputManager> {
 public:
  static void CheckKeyCode(Key key) {
    if (Input::Get().KeyWentDown(key)) Raise(Events::KeyDown, key);
    if (Input::Get().KeyWentUp(key)) Raise(Events::KeyUp, key);
  }

 private:
  void Init() override { MonoManager::Instance().AddUpdataListener(*this, MyUpdata); }

  static void MyUpdata() {
    if (Input::Get().KeyWentDown(Key::Escape)) SDKManager::Instance().QuitGame();
  }
};

}  // namespace market
