// A toast: it pops in, holds for two seconds, then rises and fades.
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

class Pool;

class UITip : public UIBase {
 public:
  // The pool of copies of a toast, keyed by its name.
  static Pool& CreatePool(Node& original);

  // Starts its life anew. `over` is called when it has gone.
  void Init(std::string_view text, std::function<void(UITip&)> over);
  // Slides to that many of its own heights, to make room for newer toasts.
  void SetTransitionAni(int index);

 private:
  void Leave();

  std::function<void(UITip&)> _overCallback;
  Job _shift;
};

}  // namespace market
