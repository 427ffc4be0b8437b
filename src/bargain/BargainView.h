// The base of the bargaining screen's views. Each runs one motion at a time, and hiding a view ends its motion, so
// that nothing of a deal that was left can reach into the next.
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

// Nearly everything on the stage fades in this time.
inline constexpr float kStageFade = 0.5f;

// "123.4元"
std::string Yuan(double price);
// Writes a good's picture, prefix and name into the children "Image_GoodIcon", "Text_GoodState" and "Text_GoodName".
void ShowGoodOn(Node& card, int goodId, std::string_view prefix);

class BargainView : public UIBase {
 protected:
  // In place of the running motion.
  void Animate(Tween motion);
  void FinishMotion() { _motion.Finish(); }
  void OnDisable() override { _motion.Stop(); }

 private:
  Job _motion;
};

}  // namespace market
