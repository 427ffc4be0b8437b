// The game's end of cloud saving. No platform offers it, so there is nothing to send or fetch.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace market {

class ZenkUpData : public Component {
 public:
  static inline Weak<ZenkUpData> Instance;

  void Init() { Instance = this; }
  void OnHide() { Log::Info("OnHide"); }
  void UpdateCloudDb() {}
  void GetCloudDb() {}
};

}  // namespace market
