// The base of the managers that the game scene carries. One can be reached from the start of its Init on.
#pragma once

#include "engine/scene/Component.h"
#include "framework/save/GameSaveManager.h"

namespace market {

template <class T>
class ModelManager : public Component {
 public:
  static T& Instance() { return static_cast<T&>(*_instance); }
  static bool Exists() { return static_cast<bool>(_instance); }

 protected:
  void Publish() { _instance = this; }
  // Call once, at the end of the load.
  void JoinAutosave() { GameSaveManager::Instance().GameSaveEvent.Connect(*this, &T::SaveData); }
  static GameSave& Saves() { return GameSaveManager::Instance().GameSaves; }

 private:
  static inline Weak<ModelManager> _instance;
};

}  // namespace market
