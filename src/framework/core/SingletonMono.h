// The base of the managers that are made on first use and then live as long as the game's root.
#pragma once

#include "engine/scene/Stage.h"
#include "framework/core/ManagerRoot.h"

namespace market {

template <class T>
class SingletonMono : public Component {
 public:
  // A manager that a scene already carries is adopted as it stands, without Init.
  static T& Instance() {
    if (!_instance) _instance = Stage::Root().GetBelow<T>();
    if (!_instance) {
      _instance = ManagerRoot::Current().node().AddChild(ClassName<T>()).template Add<T>();
      _instance->Init();
    }
    return static_cast<T&>(*_instance);
  }

  static bool Exists() { return static_cast<bool>(_instance); }

 protected:
  virtual void Init() {}

 private:
  static inline Weak<SingletonMono> _instance;
};

// The same for a plain object, which is made anew for each run of the application.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!_holder) _holder = ManagerRoot::Current().node().template Add<Holder>();
    return _holder->object;
  }

 private:
  struct Holder : Component {
    T object;
  };

  static inline Weak<Holder> _holder;
};

}  // namespace market
