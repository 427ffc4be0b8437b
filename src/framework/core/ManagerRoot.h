// What the lower layers know of the game's root: the node that the lazily created managers hang under, and the way out.
#pragma once

#include "engine/scene/Node.h"

namespace market {

enum class PlatType;
enum class PlayMode;

class ManagerRoot : public Component {
 public:
  // Where no scene has brought a root, as in a test of the rules alone, a bare one is made.
  static ManagerRoot& Current();

  // Offline and on the test platform, unless the game's root says otherwise.
  market::PlayMode PlayMode{1};
  market::PlatType PlatType{0};

  // The application ends once the frame is over.
  void ExitApp();

 protected:
  void OnCreate() override;

 private:
  static inline Weak<ManagerRoot> _current;
};

}  // namespace market
